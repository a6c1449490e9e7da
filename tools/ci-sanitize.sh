#!/usr/bin/env bash
# The sanitizer run: builds everything with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, runs the whole test suite there, then lets each
# libFuzzer program work on a scratch copy of its corpus for FUZZ_SECONDS
# (default 60) seconds. Exits non-zero on any test failure or fuzz finding.
#   FUZZ_SECONDS=600 bash tools/ci-sanitize.sh     # longer fuzzing
#   PELLORIN_ASAN_BUILD=/tmp/asan bash tools/ci-sanitize.sh
set -euo pipefail
PELLORIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$PELLORIN_ROOT/tools/deps.sh"
pellorin_install_deps clang-14 libclang-rt-14-dev llvm-14 lrzsz "${PELLORIN_DATABASE_PACKAGES[@]}"

BUILD="${PELLORIN_ASAN_BUILD:-$PELLORIN_ROOT/build-asan}"
FUZZ_SECONDS="${FUZZ_SECONDS:-60}"
JOBS="$(nproc)"
started=$SECONDS

# -O1 with line tables only: quicker to build than full debug information,
# and reports still name file and line.
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang-14 CXX=clang++-14 cmake -S "$PELLORIN_ROOT" -B "$BUILD" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
    -DCMAKE_C_FLAGS="$sanitize" -DCMAKE_CXX_FLAGS="$sanitize" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DPELLORIN_BUILD_BENCH=OFF -DPELLORIN_BUILD_FUZZ=ON
cmake --build "$BUILD" -j"$JOBS"
echo "== sanitizer build ready after $((SECONDS - started)) s"

# llvm-symbolizer turns the reports' addresses into file:line.
export ASAN_SYMBOLIZER_PATH="${ASAN_SYMBOLIZER_PATH:-$(command -v llvm-symbolizer-14 || command -v llvm-symbolizer || true)}"
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:check_initialization_order=1:abort_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# Leak checking stays on; only Qt's offscreen plugin, which never frees its
# screen, is exempt.
export LSAN_OPTIONS="suppressions=$PELLORIN_ROOT/tools/lsan-qt.supp:print_suppressions=0"
# Qt's own warnings (fonts, platform plugin) must not fail the run.
unset QT_FATAL_WARNINGS
export QT_QPA_PLATFORM=offscreen

pellorin_start_database
(cd "$BUILD" && ctest --output-on-failure --timeout 900)
pellorin_stop_database
echo "== test suite under sanitizers done after $((SECONDS - started)) s"

# Fuzzing: new inputs go to a scratch copy; the committed corpus stays as it is.
failed=()
for source in "$PELLORIN_ROOT"/fuzz/fuzz_*.cpp; do
    target="$(basename "$source" .cpp)"
    target="${target#fuzz_}"
    program="$BUILD/fuzz/fuzz_$target"
    if [ ! -x "$program" ]; then
        echo "No libFuzzer program for $target (is the compiler clang?)"
        failed+=("$target")
        continue
    fi
    work="$BUILD/fuzz-work/$target"
    mkdir -p "$work" "$BUILD/fuzz-findings"
    cp -n "$PELLORIN_ROOT/fuzz/corpus/$target/"* "$work/" || true # kept from an earlier run
    echo "== fuzzing $target for $FUZZ_SECONDS s"
    if ! "$program" -max_total_time="$FUZZ_SECONDS" -timeout=10 -print_final_stats=1 \
            -artifact_prefix="$BUILD/fuzz-findings/$target-" "$work" \
            > "$BUILD/fuzz-$target.log" 2>&1; then
        tail -n 60 "$BUILD/fuzz-$target.log"
        failed+=("$target")
    else
        grep -E "^(stat::number_of_executed_units|Done)" "$BUILD/fuzz-$target.log" || true
    fi
done
echo "== sanitizer run took $((SECONDS - started)) s"
if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzz findings in: ${failed[*]} (inputs in $BUILD/fuzz-findings)"
    exit 1
fi
