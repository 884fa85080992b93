#!/usr/bin/env bash
# Sourced by the Windows tests that drive the real program under Wine on an X server of their own:
#   start_x_server SIZE, start_window_manager   from ../x_server.sh: Xvfb of SIZE, openbox on it
#   new_wine_prefix OUT_DIR           a fresh Wine prefix in OUT_DIR/wine-prefix, made on that X server (a prefix
#                                     keeps the screen of the first X server it meets); Wine stops on exit
#   fail MESSAGE...                   counts a failure and says what failed; $failures holds the count
#   window_at GEOMETRY                the id of the visible window whose client area is exactly WIDTHxHEIGHT+X+Y,
#                                     waiting up to 60 s for it; GEOMETRY without +X+Y matches the size anywhere
#   geometry_of ID                    the window's client area on the screen as WIDTHxHEIGHT+X+Y
# Everything the session started stops when the sourcing script exits.
export WINEDEBUG=-all
source "$(dirname "${BASH_SOURCE[0]}")/../x_server.sh"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

new_wine_prefix() {
    export WINEPREFIX=$1/wine-prefix
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    wineserver -w
    trap 'wineserver -k 2>/dev/null || true; stop_x_server' EXIT
}

geometry_of() {
    local info
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    echo "$(sed -n 's/.*  Width: *//p' <<<"$info")x$(sed -n 's/.*  Height: *//p' <<<"$info")+$(
        sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")+$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")"
}

window_at() {
    local want=$1 id geometry
    for _ in $(seq 300); do
        for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
            geometry=$(geometry_of "$id") || continue
            [[ $want == *+* ]] || geometry=${geometry%%+*}
            if [[ $geometry == "$want" ]]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.2
    done
    return 1
}
