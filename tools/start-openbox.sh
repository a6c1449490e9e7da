# Sourced by the screenshot scripts inside Xvfb: starts openbox when it is
# installed, so pictures show window frames, and waits until it manages
# windows. Sets wm to its pid (empty without openbox); returns 1 if it never
# became ready (10 s).
start_openbox() {
    wm=
    command -v openbox >/dev/null 2>&1 || return 0
    openbox >/dev/null 2>&1 &
    wm=$!
    i=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        i=$((i + 1))
        [ $i -le 100 ] || return 1
        sleep 0.1
    done
}
