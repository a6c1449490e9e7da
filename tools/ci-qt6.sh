#!/usr/bin/env bash
# Builds Pellorin against Debian's Qt 6 packages and runs the whole test suite
# there, in its own build directory (default build-qt6).
#   tools/ci-qt6.sh [build-dir]
set -euo pipefail
PELLORIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$PELLORIN_ROOT/tools/deps.sh"
pellorin_install_deps qt6-base-dev qt6-base-dev-tools qt6-serialport-dev libgl-dev \
    libqt6sql6-sqlite libqt6sql6-psql postgresql
dir="$(realpath -m "${1:-$PELLORIN_ROOT/build-qt6}")"
# Everything is compiled, benchmarks included, so that nothing stops building with Qt 6.
pellorin_build "$dir" -DPELLORIN_QT6=ON -DPELLORIN_BUILD_BENCH=ON
pellorin_start_database
cd "$dir"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600
