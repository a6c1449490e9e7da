# Sourced by the scripts that run the test suite (tools/test.sh,
# tools/ci-sanitize.sh, tools/ci-qt6.sh): the services the tests need, and the
# one way CTest is run.
#
# Services. Each tools/services/<name>.sh is sourced before CTest runs and
# defines <name>_service_start and <name>_service_stop. Start brings the
# service up for this run only (scratch folders, a free port or a socket),
# exports what the tests need to reach it and returns non-zero if it cannot
# start. Stop runs after CTest, whatever its outcome, and leaves nothing
# behind. Each suite (normal, sanitizers, Qt 6) starts its own.

pellorin_services=()

pellorin_services_start() {
    local file name
    for file in "$PELLORIN_ROOT"/tools/services/*.sh; do
        [ -e "$file" ] || continue
        name="$(basename "$file" .sh)"
        # shellcheck source=/dev/null
        source "$file"
        echo "== starting service $name"
        if ! "${name}_service_start"; then
            echo "service $name did not start" >&2
            pellorin_services_stop
            return 1
        fi
        pellorin_services+=("$name")
    done
}

pellorin_services_stop() {
    local i
    for ((i = ${#pellorin_services[@]} - 1; i >= 0; i--)); do
        echo "== stopping service ${pellorin_services[i]}"
        "${pellorin_services[i]}_service_stop" || true
    done
    pellorin_services=()
}

# Runs the test suite of a build directory with its services: tests side by
# side, each within the time limit tests/CMakeLists.txt gives it. Most tests
# wait on paced lines and timers rather than compute, so twice as many run
# at once as there are cores (PELLORIN_TEST_JOBS overrides). Further
# arguments go to CTest.
pellorin_run_tests() {
    local dir="$1"; shift
    local jobs="${PELLORIN_TEST_JOBS:-$((2 * $(nproc)))}"
    pellorin_services_start || return 1
    trap pellorin_services_stop EXIT
    local rc=0
    (cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j"$jobs" "$@") || rc=$?
    trap - EXIT
    pellorin_services_stop
    return $rc
}
