#!/usr/bin/env bash
# Builds Pellorin against Debian's Qt 6 packages and runs the whole test suite
# there, in its own build directory (default build-qt6). The benchmarks are
# left out: they are built and run with Qt 5 only.
#   tools/ci-qt6.sh [build-dir]
#   PELLORIN_STEPS=build tools/ci-qt6.sh    # build or test alone
#   PELLORIN_QT6_TESTS=OFF tools/ci-qt6.sh  # the program alone, no test programs (as CI)
set -euo pipefail
PELLORIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$PELLORIN_ROOT/tools/deps.sh"
source "$PELLORIN_ROOT/tools/testing.sh"
pellorin_install_deps "${PELLORIN_QT6_PACKAGES[@]}" "${PELLORIN_TEST_PACKAGES[@]}"
dir="$(realpath -m "${1:-$PELLORIN_ROOT/build-qt6}")"
steps=" ${PELLORIN_STEPS:-build test} "
tests="${PELLORIN_QT6_TESTS:-ON}"
if [[ $steps == *" build "* ]]; then
    step=$SECONDS
    # This build shows that the code compiles and passes on Qt 6; -O1 without
    # debug information does that and builds much sooner than -O2 -g. The
    # fuzz replays are built and run by the other builds.
    pellorin_build "$dir" -DPELLORIN_QT6=ON -DPELLORIN_BUILD_BENCH=OFF -DPELLORIN_BUILD_TESTS="$tests" \
        -DPELLORIN_BUILD_FUZZ=OFF \
        -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -DNDEBUG"
    pellorin_stage_done "Qt 6: build" "$step"
fi
if [[ $steps == *" test "* && $tests != OFF ]]; then
    step=$SECONDS
    pellorin_run_tests "$dir"
    pellorin_stage_done "Qt 6: tests" "$step"
fi
