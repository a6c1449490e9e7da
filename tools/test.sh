#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
PELLORIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$PELLORIN_ROOT/tools/deps.sh"
pellorin_install_deps
pellorin_build "$PELLORIN_ROOT/build"
cd "$PELLORIN_ROOT/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600
