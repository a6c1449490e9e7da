#!/usr/bin/env bash
# Installs what is missing, builds, and starts Pellorin. When no USB or
# serial scanner is plugged in, a virtual scanner is started too and its
# port is offered in the Connect dialog.
set -euo pipefail
PELLORIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$PELLORIN_ROOT/tools/deps.sh"
pellorin_install_deps
pellorin_build "$PELLORIN_ROOT/build" -DPELLORIN_BUILD_TESTS=OFF -DPELLORIN_BUILD_BENCH=OFF
BIN="$PELLORIN_ROOT/build"

scanner_pid=""
cleanup() { [ -n "$scanner_pid" ] && kill "$scanner_pid" 2>/dev/null || true; }
trap cleanup EXIT

if [ "${PELLORIN_VIRTUAL:-auto}" = "always" ] ||
   { [ "${PELLORIN_VIRTUAL:-auto}" = "auto" ] && ! ls /dev/ttyUSB* /dev/ttyACM* >/dev/null 2>&1; }; then
    log="$(mktemp)"
    "$BIN/tools/pellorin-virtual-scanner" --records 25 --scan-every 5000 </dev/null >"$log" 2>&1 &
    scanner_pid=$!
    for _ in $(seq 50); do grep -q "ready on" "$log" && break; sleep 0.1; done
    port="$(sed -n 's/.*ready on \(\/dev\/[^ ]*\).*/\1/p' "$log" | head -n1)"
    if [ -z "$port" ]; then
        echo "The virtual scanner did not start:"; cat "$log"; exit 1
    fi
    export PELLORIN_EXTRA_PORTS="${PELLORIN_EXTRA_PORTS:+$PELLORIN_EXTRA_PORTS:}$port"
    echo "No scanner plugged in: a virtual scanner answers on $port."
    echo "Press Connect Scanner and pick $port (it is listed in the dialog)."
fi
"$BIN/pellorin" "$@"
