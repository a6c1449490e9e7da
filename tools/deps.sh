# Sourced by the start, test and CI scripts: installs the Debian packages the
# build, the tests and the virtual scanner need, when any is missing
# (help2man writes pellorin-cli's man page from its --help; Ninja builds;
# libxlsxwriter writes the XLSX files; typing IDs into other programs needs
# X11/XTest, xkbcommon and libevdev; Qt's Linguist tools make the .qm
# catalogs, qttranslations its own; Qt Multimedia plays the alert sound;
# lld links the test programs in a fraction of GNU ld's time).
PELLORIN_PACKAGES=(build-essential cmake ninja-build pkg-config qtbase5-dev qtbase5-dev-tools
                   libqt5serialport5-dev libqt5sql5-sqlite fonts-dejavu-core fonts-droid-fallback lrzsz
                   help2man qcoro-qt5-dev libxlsxwriter-dev
                   libx11-dev libxtst-dev libxkbcommon-dev libevdev-dev
                   qttools5-dev qttools5-dev-tools qttranslations5-l10n qtmultimedia5-dev lld)
# The history tests also need a PostgreSQL server and Qt's driver for it.
PELLORIN_DATABASE_PACKAGES=(postgresql libqt5sql5-psql)

# What each further script needs besides; .ci/run installs all of them at once.
# Running the tests: an independent XModem receiver, LibreOffice for the CSV
# check and the database server (tools/services/postgresql.sh).
# The typing tests start an X server (Xvfb) and switch its keyboard layout.
PELLORIN_TEST_PACKAGES=(lrzsz libreoffice-calc-nogui "${PELLORIN_DATABASE_PACKAGES[@]}"
                        xvfb x11-xkb-utils xkb-data)
# tools/ci-sanitize.sh: clang with its sanitizer and libFuzzer runtimes.
PELLORIN_SANITIZE_PACKAGES=(clang-14 libclang-rt-14-dev llvm-14)
# tools/ci-qt6.sh (the QPA plugins: the typing test's target program runs on X)
PELLORIN_QT6_PACKAGES=(qt6-base-dev qt6-base-dev-tools qt6-serialport-dev libgl-dev
                       libqt6sql6-sqlite libqt6sql6-psql qcoro-qt6-dev qt6-qpa-plugins
                       qt6-tools-dev qt6-l10n-tools qt6-translations-l10n qt6-multimedia-dev)
# tools/ci-package.sh: dpkg-shlibdeps for the Depends line; the others check
# what is installed.
PELLORIN_PACKAGE_PACKAGES=(dpkg-dev desktop-file-utils appstream)

# Installs the base packages and the given ones that are missing. In CI
# (CI=true) the package lists are refreshed once per run, before the first
# install; PELLORIN_APT_UPDATED=1 in the environment says it has been done.
pellorin_install_deps() {
    local missing=()
    for p in "${PELLORIN_PACKAGES[@]}" "$@"; do
        dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
    done
    if [ ${#missing[@]} -eq 0 ] &&
       { [ "${CI:-}" != "true" ] || [ "${PELLORIN_APT_UPDATED:-}" = 1 ]; }; then
        return 0
    fi
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]:-(refreshing package lists)}"
    if [ "${PELLORIN_APT_UPDATED:-}" != 1 ]; then
        $sudo apt-get update
        export PELLORIN_APT_UPDATED=1
    fi
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${PELLORIN_PACKAGES[@]}" "$@"
}

# Every package any script needs, in one apt-get call (.ci/run does this first).
pellorin_install_all_deps() {
    pellorin_install_deps "${PELLORIN_TEST_PACKAGES[@]}" "${PELLORIN_SANITIZE_PACKAGES[@]}" \
        "${PELLORIN_QT6_PACKAGES[@]}" "${PELLORIN_PACKAGE_PACKAGES[@]}"
}

# Configures a build folder. A new one is made for Ninja, which schedules
# moc, compiles and links of the whole tree at once; one made earlier keeps
# its generator.
pellorin_configure() {
    local dir="$1"; shift
    local generator=()
    if [ ! -e "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null; then
        generator=(-G Ninja)
    fi
    cmake "${generator[@]}" -S "$PELLORIN_ROOT" -B "$dir" "$@"
}

pellorin_build() {
    local dir="$1"; shift
    pellorin_configure "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$dir" -j"$(nproc)"
}

# Runs a command at the lowest CPU priority there is, for work that must
# never keep the test suites waiting (.ci/run's lane behind): SCHED_IDLE, so
# an ordinary process that wakes takes the core at once; nice 19 as well
# (and alone where SCHED_IDLE cannot be had); the idle I/O class where the
# disk scheduler has one. Children inherit all three.
pellorin_lowest_priority() {
    local wrap=(nice -n 19)
    if command -v chrt >/dev/null && chrt -i 0 true 2>/dev/null; then
        wrap+=(chrt -i 0)
    fi
    if command -v ionice >/dev/null && ionice -c 3 true 2>/dev/null; then
        wrap+=(ionice -c 3)
    fi
    "${wrap[@]}" "$@"
}

# Linux schedules each session as one group (autogroup) and shares the
# processor between the groups first; nice values count only inside a group.
# The tests run in sessions of their own (tests/CMakeLists.txt); this puts
# the caller's session, with all it runs, behind them (a no-op without
# autogroup scheduling).
pellorin_session_behind() {
    echo 19 >/proc/self/autogroup 2>/dev/null || true
}

# Prints how long a stage took since `start` (a $SECONDS value) as
# "== stage NAME: N s"; .ci/run gathers these lines into its closing table
# through the file named by PELLORIN_STAGE_LOG (with the lane it ran in).
pellorin_stage_done() {
    local name="$1" took=$((SECONDS - $2))
    echo "== stage $name: $took s"
    if [ -n "${PELLORIN_STAGE_LOG:-}" ]; then
        echo "$name|$took|${PELLORIN_STAGE_LANE:-}" >>"$PELLORIN_STAGE_LOG"
    fi
}
