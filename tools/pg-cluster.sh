#!/usr/bin/env bash
# A throw-away PostgreSQL server for the history tests: a cluster in a
# folder of its own, listening only on a Unix socket inside that folder.
#   tools/pg-cluster.sh start DIR   creates and starts it; prints the
#                                   export line for the tests' environment
#   tools/pg-cluster.sh env DIR     prints that line again
#   tools/pg-cluster.sh stop DIR    stops it and removes DIR
#   tools/pg-cluster.sh down DIR    stops the server at once, as a crash
#                                   would, keeping its data
#   tools/pg-cluster.sh up DIR      starts it again after down
# initdb refuses to run as root, so as root the cluster belongs to the
# postgres user (Debian's postgresql package creates it).
set -euo pipefail
cmd="${1:-}"
dir="${2:-}"
port="${PELLORIN_PG_PORT:-54329}"
if [ -z "$cmd" ] || [ -z "$dir" ]; then
    echo "usage: $0 start|env|stop|down|up DIR" >&2
    exit 2
fi

bindir="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)"
if [ -z "$bindir" ] || [ ! -x "$bindir/initdb" ]; then
    echo "PostgreSQL server programs not found (Debian package postgresql)" >&2
    exit 1
fi
as_owner() {
    if [ "$(id -u)" -eq 0 ]; then
        runuser -u postgres -- "$@"
    else
        "$@"
    fi
}
url() {
    echo "export PELLORIN_TEST_DATABASE_URL='postgresql://pellorin@/postgres?host=$dir/socket&port=$port'"
}

server_start() {
    as_owner "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 \
        -o "-p $port -k $dir/socket -c listen_addresses='' -c fsync=off -c max_connections=60" \
        start >/dev/null || { cat "$dir/server.log" >&2; exit 1; }
}

case "$cmd" in
start)
    mkdir -p "$dir/socket"
    if [ "$(id -u)" -eq 0 ]; then chown -R postgres: "$dir"; fi
    # No fsync: the data is thrown away at the end anyway.
    as_owner "$bindir/initdb" -D "$dir/data" -A trust -U pellorin -E UTF8 --locale=C -N \
        >"$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log" >&2; exit 1; }
    server_start
    url
    ;;
down)
    as_owner "$bindir/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null
    ;;
up)
    server_start
    ;;
env)
    url
    ;;
stop)
    if [ -d "$dir/data" ]; then
        as_owner "$bindir/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
    fi
    rm -rf "$dir"
    ;;
*)
    echo "usage: $0 start|env|stop|down|up DIR" >&2
    exit 2
    ;;
esac
