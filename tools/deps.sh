# Sourced by the start and test scripts: installs the Debian packages the
# build, the tests and the virtual scanner need, when any is missing
# (help2man writes pellorin-cli's man page from its --help).
PELLORIN_PACKAGES=(build-essential cmake pkg-config qtbase5-dev qtbase5-dev-tools
                   libqt5serialport5-dev libqt5sql5-sqlite fonts-dejavu-core fonts-droid-fallback lrzsz
                   help2man)
# The history tests also need a PostgreSQL server and Qt's driver for it.
PELLORIN_DATABASE_PACKAGES=(postgresql libqt5sql5-psql)

pellorin_install_deps() {
    local missing=()
    for p in "${PELLORIN_PACKAGES[@]}" "$@"; do
        dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
    done
    if [ "${CI:-}" != "true" ] && [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]:-(refreshing package lists)}"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${PELLORIN_PACKAGES[@]}" "$@"
}

pellorin_build() {
    local dir="$1"; shift
    cmake -S "$PELLORIN_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$dir" -j"$(nproc)"
}

# Starts a throw-away PostgreSQL cluster for the history tests and exports
# PELLORIN_TEST_DATABASE_URL; it is stopped and removed when the calling
# script exits, whether its tests passed or not.
pellorin_start_database() {
    PELLORIN_PG_DIR="$(mktemp -d "${TMPDIR:-/tmp}/pellorin-pg.XXXXXX")"
    trap pellorin_stop_database EXIT
    local env
    env="$(bash "$PELLORIN_ROOT/tools/pg-cluster.sh" start "$PELLORIN_PG_DIR")"
    eval "$env"
    echo "PostgreSQL test server: $PELLORIN_TEST_DATABASE_URL"
}

pellorin_stop_database() {
    if [ -n "${PELLORIN_PG_DIR:-}" ]; then
        bash "$PELLORIN_ROOT/tools/pg-cluster.sh" stop "$PELLORIN_PG_DIR" || true
        PELLORIN_PG_DIR=""
    fi
}
