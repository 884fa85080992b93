#!/usr/bin/env bash
# Runs a command on an X server of its own with a window manager and two monitors side by side, as at a venue:
# Xvfb on a free display number (3840 x 1080), openbox, and the xrandr monitors LEFT (0,0) and RIGHT (1920,0)
# of 1920 x 1080 each. A test unplugs RIGHT with `xrandr --delmonitor RIGHT` and plugs it back with the same
# --setmonitor as below. Usage: with_monitors.sh COMMAND [ARGS...]; whatever it started stops with the command.
set -euo pipefail

work=$(mktemp -d)
xvfb_pid=
wm_pid=
stop() {
    [[ -z $wm_pid ]] || kill "$wm_pid" 2>/dev/null || true
    [[ -z $xvfb_pid ]] || kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap stop EXIT

# Xvfb chooses a free display number itself and writes it once it accepts connections, so two runs never race.
# -noreset: the server outlives its last client while the window manager restarts or the test reconnects.
mkfifo "$work/display"
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 3840x1080x24 -dpi 96 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
if ! read -r -t 30 number <"$work/display"; then
    echo "with_monitors.sh: Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$number"

xrandr --setmonitor LEFT 1920/508x1080/286+0+0 screen >/dev/null
xrandr --setmonitor RIGHT 1920/508x1080/286+1920+0 none >/dev/null

# Full screen, maximising and activation are the window manager's to grant; openbox is a small one.
openbox --sm-disable --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 600); do
    [[ -e $work/wm-ready ]] && break
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.05
done
if [[ ! -e $work/wm-ready ]]; then
    echo "with_monitors.sh: openbox did not start" >&2
    cat "$work/openbox.log" >&2
    exit 1
fi

status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
