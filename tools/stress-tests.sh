#!/usr/bin/env bash
# Runs the whole test suite of a build folder again and again while a compile
# of the project keeps every core busy, and names each failure by test
# program and QTest row. A test that holds only on an idle machine (an answer
# that must come within the link's resend ticks, a handshake, a boot request)
# fails here sooner or later instead of in CI.
#   tools/stress-tests.sh [options] BUILD-DIR [CTEST-ARGS...]
#     -n RUNS   runs of the suite (20)
#     -l LOAD   normal  the compile at normal priority, beside the tests: the
#                       harsher of the two (default)
#               behind  the compile at the lowest priority, as .ci/run's lane
#                       behind builds (pellorin_lowest_priority and
#                       pellorin_session_behind)
#               none    no load
#     -s DIR    the scratch build folder the load compiles (and cleans) in a
#               loop; default a temporary one, removed at the end
#     -o DIR    where each run's CTest output is kept (default: a temporary
#               folder, named at the end)
# The suite runs as tools/testing.sh runs it (PELLORIN_TEST_JOBS tests at
# once, its services started for each run); CTEST-ARGS narrow it (-R tst_status).
# Exits 0 when every run passed.
set -euo pipefail
{ # read whole before it runs: the script may be edited meanwhile
PELLORIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$PELLORIN_ROOT/tools/deps.sh"
source "$PELLORIN_ROOT/tools/testing.sh"

usage() {
    sed -n '2,20p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

runs=20
load=normal
scratch=""
logs=""
while getopts "n:l:s:o:h" opt; do
    case "$opt" in
    n) runs="$OPTARG" ;;
    l) load="$OPTARG" ;;
    s) scratch="$OPTARG" ;;
    o) logs="$OPTARG" ;;
    *) usage ;;
    esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] || usage
dir="$(realpath "$1")"
shift
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "-n wants a number of runs, not '$runs'" >&2; exit 2; }
case "$load" in normal | behind | none) ;; *)
    echo "-l wants normal, behind or none, not '$load'" >&2
    exit 2
    ;;
esac
[ -e "$dir/CTestTestfile.cmake" ] || { echo "$dir is no build folder with tests" >&2; exit 2; }

own_scratch=0
if [ -z "$scratch" ] && [ "$load" != none ]; then
    scratch="$(mktemp -d "${TMPDIR:-/tmp}/pellorin-stress-load.XXXXXX")"
    own_scratch=1
fi
[ -n "$logs" ] || logs="$(mktemp -d "${TMPDIR:-/tmp}/pellorin-stress-logs.XXXXXX")"
mkdir -p "$logs"

load_pid=""
finish() {
    if [ -n "$load_pid" ]; then
        kill -- -"$load_pid" 2>/dev/null || true
        wait "$load_pid" 2>/dev/null || true
    fi
    [ "$own_scratch" -eq 0 ] || rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 130' INT TERM

# The load: the program, its tests and benchmarks compiled from scratch, with
# as many compilers as cores, cleaned and compiled again until the runs end.
# No compiler cache: every compile must be a real one.
compile_loop() {
    export CCACHE_DISABLE=1
    while :; do
        cmake --build "$scratch" -j"$(nproc)" >/dev/null 2>&1 || true
        cmake --build "$scratch" --target clean >/dev/null 2>&1 || true
    done
}
if [ "$load" != none ]; then
    echo "== configuring the load's build in $scratch"
    CCACHE_DISABLE=1 pellorin_configure "$scratch" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER_LAUNCHER= -DPELLORIN_BUILD_TESTS=ON -DPELLORIN_BUILD_BENCH=ON \
        >"$logs/load-configure.log" 2>&1 ||
        { cat "$logs/load-configure.log" >&2; exit 1; }
    set -m # the load gets a process group of its own, stopped as one at the end
    if [ "$load" = behind ]; then
        pellorin_session_behind
        pellorin_lowest_priority bash -c "$(declare -f compile_loop); scratch='$scratch'; compile_loop" &
    else
        compile_loop &
    fi
    load_pid=$!
    set +m
    echo "== load: a compile at $([ "$load" = behind ] && echo "the lowest" || echo "normal") priority, $(nproc) jobs"
fi

# Prints the failures of one run's CTest output: each failed test with its
# CTest status, then its failed QTest rows (function and data tag) with the
# values compared and where, and sanitizer reports; for a test that timed
# out or crashed, the last row it finished. Appends "test: status" and
# "test: row" lines to the file $2 for the closing count.
failures() {
    awk -v tally="$2" '
    function flush() { if (test != "" && !rows && last != "") print "      after: " last }
    /Test +#[0-9]+: / {
        flush(); test = ""; rows = 0; last = ""
        if ($0 !~ /\*\*\*/) next
        test = $0; sub(/.*Test +#[0-9]+: /, "", test); sub(/ .*/, "", test)
        status = $0; sub(/.*\*\*\*/, "", status); sub(/ +[0-9.]+ sec.*/, "", status)
        print "  " test ": " status
        print test ": " status >>tally
        next
    }
    test == "" { next }
    /^(FAIL!|XPASS|QFATAL) *: / {
        print "    " $0; rows++; loc = 1
        row = $0; sub(/^[A-Z!]+ *: */, "", row); sub(/\) .*/, ")", row)
        print test ": " row >>tally
        next
    }
    loc && /^ +(Actual|Expected) / { print "    " $0; next }
    loc && /^ *Loc: / { print "    " $0; loc = 0; next }
    /ERROR: [A-Za-z]*Sanitizer|runtime error:/ { print "    " $0; rows++; next }
    /^(PASS|SKIP) *: / { last = $0 }
    END { flush() }' "$1"
}

# How the tests' scanners answer here (a realtime priority needs root or an
# RLIMIT_RTPRIO; see the README's "On a loaded machine").
vs="$dir/tools/pellorin-virtual-scanner"
if [ -x "$vs" ]; then
    said="$(timeout 2 "$vs" --verbose </dev/null 2>&1 >/dev/null || true)"
    said="$(grep -o 'answering at .* priority' <<<"$said" || echo 'answering at an unknown priority')"
    echo "== the virtual scanner is $said"
fi

passed=0
summary="$logs/failures.txt" # one line per failed test and per failed row
: >"$summary"
for ((run = 1; run <= runs; run++)); do
    log="$logs/run-$run.log"
    start=$SECONDS
    rc=0
    # A subshell: the runner sets and clears an EXIT trap of its own.
    (pellorin_run_tests "$dir" "$@") >"$log" 2>&1 || rc=$?
    took=$((SECONDS - start))
    load_now="$(cut -d' ' -f1 /proc/loadavg)"
    if [ "$rc" -eq 0 ]; then
        passed=$((passed + 1))
        echo "run $run of $runs: passed ($took s, load $load_now)"
    else
        echo "run $run of $runs: FAILED ($took s, load $load_now; $log)"
        failures "$log" "$summary"
        grep -q '\*\*\*' "$log" || tail -n 20 "$log"
    fi
done

echo
if [ -s "$summary" ]; then
    echo "== failures over all runs (count, test and row)"
    sort "$summary" | uniq -c | sort -rn
fi
echo "== $passed of $runs runs passed (load: $load; logs in $logs)"
[ "$passed" -eq "$runs" ]
exit
}
