#!/usr/bin/env bash
# Sourced by the scripts that run programs on an X server of their own: start_x_server SIZE [XVFB ARGS...]
# starts Xvfb (SIZE is WIDTHxHEIGHT) on a free display and exports DISPLAY; start_window_manager starts
# openbox on it. Both stop, and $x_work goes, when the sourcing script exits.
x_work=$(mktemp -d)
xvfb_pid=
wm_pid=
stop_x_server() {
    [[ -z $wm_pid ]] || kill "$wm_pid" 2>/dev/null || true
    [[ -z $xvfb_pid ]] || kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$x_work"
}
trap stop_x_server EXIT

start_x_server() {
    local size=$1
    shift
    # Xvfb chooses a free display number itself and writes it once it accepts connections, so two runs never
    # race. -noreset: the server outlives its last client while the window manager restarts or a test reconnects.
    mkfifo "$x_work/display"
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "${size}x24" -dpi 96 "$@" 3>"$x_work/display" \
        2>"$x_work/xvfb.log" &
    xvfb_pid=$!
    local number
    if ! read -r -t 30 number <"$x_work/display"; then
        echo "$0: Xvfb did not start" >&2
        cat "$x_work/xvfb.log" >&2
        exit 1
    fi
    export DISPLAY=":$number"
}

# Full screen, maximising and activation are the window manager's to grant; openbox is a small one.
start_window_manager() {
    openbox --sm-disable --startup "touch $x_work/wm-ready" >"$x_work/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 600); do
        [[ -e $x_work/wm-ready ]] && break
        kill -0 "$wm_pid" 2>/dev/null || break
        sleep 0.05
    done
    if [[ ! -e $x_work/wm-ready ]]; then
        echo "$0: openbox did not start" >&2
        cat "$x_work/openbox.log" >&2
        exit 1
    fi
}
