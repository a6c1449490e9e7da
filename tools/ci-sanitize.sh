#!/usr/bin/env bash
# The sanitizer run: builds the program, the tests and the fuzzers with clang
# under AddressSanitizer and UndefinedBehaviorSanitizer (no benchmarks: they
# are not run here), runs the whole test suite there, then lets each
# libFuzzer program work on a scratch copy of its corpus for FUZZ_SECONDS
# (default 60) seconds, as many programs at once as there are cores. Exits
# non-zero on any test failure or fuzz finding.
#   FUZZ_SECONDS=600 bash tools/ci-sanitize.sh     # longer fuzzing
#   PELLORIN_ASAN_BUILD=/tmp/asan bash tools/ci-sanitize.sh
#   PELLORIN_STEPS="build" bash tools/ci-sanitize.sh  # some of build, test, fuzz
#   PELLORIN_SANITIZE_GUI=OFF bash tools/ci-sanitize.sh  # without the window
#     and its tests (CI: the layers below it, pellorin-cli and the fuzzers)
set -euo pipefail
PELLORIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$PELLORIN_ROOT/tools/deps.sh"
source "$PELLORIN_ROOT/tools/testing.sh"
pellorin_install_deps "${PELLORIN_SANITIZE_PACKAGES[@]}" "${PELLORIN_TEST_PACKAGES[@]}"

BUILD="${PELLORIN_ASAN_BUILD:-$PELLORIN_ROOT/build-asan}"
FUZZ_SECONDS="${FUZZ_SECONDS:-60}"
JOBS="$(nproc)"
steps=" ${PELLORIN_STEPS:-build test fuzz} "

if [[ $steps == *" build "* ]]; then
    step=$SECONDS
    # -O1 with line tables only: quicker to build than full debug information,
    # and reports still name file and line.
    # clang 14's function-type check cannot place its prologue data on the
    # split parts of a coroutine ("Cannot represent a difference across
    # sections"), so that one check of the undefined group is left out.
    sanitize="-fsanitize=address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
    CC=clang-14 CXX=clang++-14 pellorin_build "$BUILD" \
        -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
        -DCMAKE_C_FLAGS="$sanitize" -DCMAKE_CXX_FLAGS="$sanitize" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DPELLORIN_BUILD_BENCH=OFF -DPELLORIN_BUILD_FUZZ=ON -DPELLORIN_TEST_TIME_SCALE=2 \
        -DPELLORIN_BUILD_GUI="${PELLORIN_SANITIZE_GUI:-ON}"
    pellorin_stage_done "sanitizers: build" "$step"
fi

# llvm-symbolizer turns the reports' addresses into file:line.
export ASAN_SYMBOLIZER_PATH="${ASAN_SYMBOLIZER_PATH:-$(command -v llvm-symbolizer-14 || command -v llvm-symbolizer || true)}"
# libxkbcommon-x11 (under Qt's xcb platform, as the typing tests' target
# window runs) hands strndup a length past the X reply it copies from; our
# code never calls strndup, so its check is left out rather than the tests.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:check_initialization_order=1:abort_on_error=1:intercept_strndup=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# Leak checking stays on; only Qt's offscreen plugin, which never frees its
# screen, is exempt.
export LSAN_OPTIONS="suppressions=$PELLORIN_ROOT/tools/lsan-qt.supp:print_suppressions=0"
# Qt's own warnings (fonts, platform plugin) must not fail the run.
unset QT_FATAL_WARNINGS
export QT_QPA_PLATFORM=offscreen

if [[ $steps == *" test "* ]]; then
    step=$SECONDS
    pellorin_run_tests "$BUILD"
    pellorin_stage_done "sanitizers: tests" "$step"
fi
[[ $steps == *" fuzz "* ]] || exit 0

# Fuzzing: new inputs go to a scratch copy; the committed corpus stays as it
# is. Each program has a core to itself for its FUZZ_SECONDS (in CI they run
# at the lowest priority beside the Qt 6 suite, which needs little of it).
fuzz() {
    local target="$1" program="$BUILD/fuzz/fuzz_$1" work="$BUILD/fuzz-work/$1"
    mkdir -p "$work" "$BUILD/fuzz-findings"
    rm -f "$BUILD/fuzz-$target.rc"
    cp -n "$PELLORIN_ROOT/fuzz/corpus/$target/"* "$work/" || true # kept from an earlier run
    if "$program" -max_total_time="$FUZZ_SECONDS" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$BUILD/fuzz-findings/$target-" "$work" >"$BUILD/fuzz-$target.log" 2>&1; then
        echo 0 >"$BUILD/fuzz-$target.rc"
    else
        echo $? >"$BUILD/fuzz-$target.rc"
    fi
}
step=$SECONDS
failed=()
targets=()
for source in "$PELLORIN_ROOT"/fuzz/fuzz_*.cpp; do
    target="$(basename "$source" .cpp)"
    target="${target#fuzz_}"
    if [ ! -x "$BUILD/fuzz/fuzz_$target" ]; then
        echo "No libFuzzer program for $target (is the compiler clang?)"
        failed+=("$target")
        continue
    fi
    targets+=("$target")
done
declare -A fuzzing=() # pid -> target
for target in "${targets[@]}"; do
    while [ ${#fuzzing[@]} -ge "$JOBS" ]; do
        pid=""
        wait -n -p pid || true
        [ -n "$pid" ] && unset "fuzzing[$pid]"
    done
    echo "== fuzzing $target for $FUZZ_SECONDS s"
    fuzz "$target" &
    fuzzing[$!]="$target"
done
for pid in "${!fuzzing[@]}"; do
    wait "$pid" || true
done
for target in "${targets[@]}"; do
    log="$BUILD/fuzz-$target.log"
    if [ "$(cat "$BUILD/fuzz-$target.rc" 2>/dev/null)" = 0 ]; then
        echo "$target: $(grep -E "^stat::number_of_executed_units" "$log" || true)"
    else
        tail -n 60 "$log"
        failed+=("$target")
    fi
done
pellorin_stage_done "sanitizers: fuzzing" "$step"
if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzz findings in: ${failed[*]} (inputs in $BUILD/fuzz-findings)"
    exit 1
fi
