#!/usr/bin/env bash
# Makes the Debian package from a build directory (default build-pkg), checks
# its contents and Depends, installs it with apt, checks the desktop entry,
# icons and AppStream data on the system, starts the installed programs for a
# moment and removes the package again. A directory that holds a build
# already (CI passes build/, where the tests ran) is packaged as it is; an
# empty one gets a build of the program alone first.
#   tools/ci-package.sh [build-dir]
set -euo pipefail
PELLORIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$PELLORIN_ROOT/tools/deps.sh"
pellorin_install_deps "${PELLORIN_PACKAGE_PACKAGES[@]}"
dir="$(realpath -m "${1:-$PELLORIN_ROOT/build-pkg}")"
app=io.github.pellorin.Pellorin

fail() { echo "ci-package: $*" >&2; exit 1; }
step() { echo "== $*"; }

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

rm -f "$dir"/pellorin_*.deb
if [ -f "$dir/CMakeCache.txt" ]; then
    step "package the build in $dir"
    cmake --build "$dir" -j"$(nproc)"
else
    step "build"
    pellorin_build "$dir" -DPELLORIN_BUILD_TESTS=OFF -DPELLORIN_BUILD_BENCH=OFF \
        -DPELLORIN_BUILD_FUZZ=OFF
fi
(cd "$dir" && cpack -G DEB)
debs=("$dir"/pellorin_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one pellorin_*.deb in $dir"
deb="${debs[0]}"

step "inspect $(basename "$deb")"
dpkg-deb -I "$deb"
contents="$(dpkg-deb -c "$deb")"
echo "$contents"
for f in usr/bin/pellorin usr/bin/pellorin-virtual-scanner usr/bin/pellorin-cli \
         usr/share/man/man1/pellorin-cli.1 usr/share/bash-completion/completions/pellorin-cli \
         usr/share/applications/$app.desktop usr/share/metainfo/$app.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/$app.svg; do
    grep -q " \./$f\$" <<<"$contents" || fail "$f is not in the package"
done
for lang in en de fr es nl pt_BR; do
    f=usr/share/pellorin/translations/pellorin_$lang.qm
    grep -q " \./$f\$" <<<"$contents" || fail "$f is not in the package"
done
for size in 16 22 24 32 48 64 128 256; do
    f=usr/share/icons/hicolor/${size}x${size}/apps/$app.png
    grep -q " \./$f\$" <<<"$contents" || fail "$f is not in the package"
done
[ "$(dpkg-deb -f "$deb" Package)" = pellorin ] || fail "package name is not pellorin"
depends="$(dpkg-deb -f "$deb" Depends)"
grep -q fonts-droid-fallback <<<"$(dpkg-deb -f "$deb" Recommends)" ||
    fail "Recommends lacks a font with the forms' full-width colons"
for lib in core gui widgets serialport; do
    grep -Eq "libqt[56]$lib" <<<"$depends" || fail "Depends lacks the Qt $lib library: $depends"
done

installed=""
cleanup() {
    if [ -n "$installed" ]; then
        step "remove"
        DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y pellorin
    fi
    [ -n "${scratch:-}" ] && rm -rf "$scratch"
    return 0
}
trap cleanup EXIT

step "install"
installed=yes
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "$deb"
for f in /usr/bin/pellorin /usr/bin/pellorin-virtual-scanner /usr/bin/pellorin-cli; do
    [ -x "$f" ] || fail "$f is not installed"
    if ldd "$f" | grep "not found"; then fail "$f lacks a library"; fi
done
desktop-file-validate /usr/share/applications/$app.desktop
appstreamcli validate --no-net /usr/share/metainfo/$app.metainfo.xml
[ -f /usr/share/icons/hicolor/48x48/apps/$app.png ] || fail "the 48 px icon is not installed"

# A private home, so that the runs below leave no settings or scan journal behind.
scratch="$(mktemp -d)"
export HOME="$scratch" XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" \
    XDG_RUNTIME_DIR="$scratch/run"
mkdir -m 700 "$scratch/run"

step "pellorin-cli"
version="$(/usr/bin/pellorin-cli --version)" || fail "pellorin-cli --version failed"
[ "$version" = "pellorin-cli $(dpkg-deb -f "$deb" Version)" ] ||
    fail "pellorin-cli --version says '$version'"
# The package's own list: a minimal system may be set to leave manuals out.
grep -qx /usr/share/man/man1/pellorin-cli.1 <<<"$(dpkg -L pellorin)" || fail "the man page is not listed"
dpkg-deb -x "$deb" "$scratch/deb"
grep -q "Usage: pellorin-cli read" "$scratch/deb/usr/share/man/man1/pellorin-cli.1" ||
    fail "the man page does not describe pellorin-cli read"
# The installed catalogs are found: messages in German, the man page English.
# An unknown command fails (exit 2): its message is kept before it is looked at,
# as pipefail would take that exit for the check's.
german="$(LANG=de_DE.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= /usr/bin/pellorin-cli frobnicate 2>&1 || true)"
grep -q "ist kein Befehl" <<<"$german" ||
    fail "pellorin-cli does not speak German under LANG=de_DE.UTF-8: $german"
bash -c 'source /usr/share/bash-completion/completions/pellorin-cli &&
         complete -p pellorin-cli' >/dev/null || fail "the bash completion does not load"
# The installed programs together: the records of a virtual scanner as CSV.
/usr/bin/pellorin-virtual-scanner --records 3 </dev/null >"$scratch/vs-cli.log" 2>&1 &
vs=$!
for _ in $(seq 50); do grep -q "ready on" "$scratch/vs-cli.log" && break; sleep 0.1; done
port="$(grep -o '/dev/pts/[0-9]*' "$scratch/vs-cli.log")"
# In a session of its own, as the test suites run (tests/CMakeLists.txt): the
# lane behind in .ci/run compiles meanwhile.
rows="$(setsid -w /usr/bin/pellorin-cli read --quiet --port "$port" | wc -l)" || true
kill "$vs"
wait "$vs" || true
[ "$rows" = 3 ] || fail "pellorin-cli read gave $rows rows of the virtual scanner's 3"

step "start the virtual scanner"
rc=0
timeout 3 /usr/bin/pellorin-virtual-scanner </dev/null >"$scratch/vs.log" 2>&1 || rc=$?
cat "$scratch/vs.log"
[ "$rc" -eq 124 ] || fail "pellorin-virtual-scanner ended by itself (exit $rc)"
grep -q "ready on /dev/" "$scratch/vs.log" || fail "pellorin-virtual-scanner did not open its port"

step "start pellorin"
# Still running when the timeout ends it (exit 124) is what a started window does.
rc=0
QT_QPA_PLATFORM=offscreen timeout 5 /usr/bin/pellorin </dev/null >"$scratch/app.log" 2>&1 || rc=$?
cat "$scratch/app.log"
[ "$rc" -eq 124 ] || fail "pellorin ended by itself (exit $rc)"
echo "ci-package: the package builds, installs, starts and is removed again"
