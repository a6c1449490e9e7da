# The throw-away PostgreSQL server of the history tests (tools/pg-cluster.sh):
# a cluster in a scratch folder, listening on a Unix socket there only.
# Exports PELLORIN_TEST_DATABASE_URL for the tests.

postgresql_service_start() {
    PELLORIN_PG_DIR="$(mktemp -d "${TMPDIR:-/tmp}/pellorin-pg.XXXXXX")"
    local env
    env="$(bash "$PELLORIN_ROOT/tools/pg-cluster.sh" start "$PELLORIN_PG_DIR")" || return 1
    eval "$env"
    echo "PostgreSQL test server: $PELLORIN_TEST_DATABASE_URL"
}

postgresql_service_stop() {
    if [ -n "${PELLORIN_PG_DIR:-}" ]; then
        bash "$PELLORIN_ROOT/tools/pg-cluster.sh" stop "$PELLORIN_PG_DIR" || true
        PELLORIN_PG_DIR=""
        unset PELLORIN_TEST_DATABASE_URL
    fi
}
