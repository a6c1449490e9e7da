#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
PELLORIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$PELLORIN_ROOT/tools/deps.sh"
# lrzsz: an independent XModem receiver; LibreOffice: checks exported CSV files open right.
pellorin_install_deps lrzsz libreoffice-calc-nogui "${PELLORIN_DATABASE_PACKAGES[@]}"
pellorin_build "$PELLORIN_ROOT/build"
pellorin_start_database
cd "$PELLORIN_ROOT/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600
