#!/usr/bin/env bash
# Installs what is missing, builds everything into build/ and runs every test
# with the services they need (tools/testing.sh).
set -euo pipefail
PELLORIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$PELLORIN_ROOT/tools/deps.sh"
source "$PELLORIN_ROOT/tools/testing.sh"
pellorin_install_deps "${PELLORIN_TEST_PACKAGES[@]}"
step=$SECONDS
# build/ may have been made by tools/start.sh, which leaves out the tests and
# benchmarks; they are asked for here, or the suite would be empty.
# Line tables (-g1) are what a test's backtrace needs; full debug information
# of every Qt template a test instantiates took a quarter of the compile.
pellorin_build "$PELLORIN_ROOT/build" -DPELLORIN_BUILD_TESTS=ON -DPELLORIN_BUILD_BENCH=ON \
    -DPELLORIN_BUILD_FUZZ=ON -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
pellorin_stage_done "tests: build" "$step"
step=$SECONDS
pellorin_run_tests "$PELLORIN_ROOT/build"
pellorin_stage_done "tests: run" "$step"
