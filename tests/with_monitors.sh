#!/usr/bin/env bash
# Runs a command on an X server of its own with a window manager and two monitors side by side, as at a venue:
# Xvfb on a free display number (3840 x 1080), openbox, and the xrandr monitors LEFT (0,0) and RIGHT (1920,0)
# of 1920 x 1080 each. A test unplugs RIGHT with `xrandr --delmonitor RIGHT` and plugs it back with the same
# --setmonitor as below. Usage: with_monitors.sh COMMAND [ARGS...]; whatever it started stops with the command.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/x_server.sh"
start_x_server 3840x1080

xrandr --setmonitor LEFT 1920/508x1080/286+0+0 screen >/dev/null
xrandr --setmonitor RIGHT 1920/508x1080/286+1920+0 none >/dev/null

start_window_manager

status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
