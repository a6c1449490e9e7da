# Sourced by the start and test scripts: installs the Debian packages the
# build, the tests and the virtual scanner need, when any is missing.
PELLORIN_PACKAGES=(build-essential cmake pkg-config qtbase5-dev qtbase5-dev-tools
                   libqt5serialport5-dev fonts-dejavu-core fonts-droid-fallback lrzsz)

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
