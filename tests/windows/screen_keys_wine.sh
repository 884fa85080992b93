#!/usr/bin/env bash
# The key table of screen_key_presses, in the Windows build: the test program under Wine on the windows
# platform, on an X server with openbox (which hands the keyboard back to the console when a box closes), in a
# Wine prefix of its own made on that server. xdotool gives it real keys through the X server, started by the
# program itself through Wine (tests/support/x_input.cpp).
# Usage: screen_keys_wine.sh PROGRAM.exe PREFIX_DIR; WINEPATH comes from the caller.
set -euo pipefail
program=$1 prefix=$2
here=$(dirname "${BASH_SOURCE[0]}")

source "$here/../x_server.sh"
start_x_server 1920x1080
start_window_manager

export WINEPREFIX=$prefix WINEDEBUG=-all
wineserver -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
wineboot -i >/dev/null 2>&1
wineserver -w

status=0
"$here/run_under_wine.sh" "$program" || status=$?
wineserver -k 2>/dev/null || true
((status)) || rm -rf "$WINEPREFIX" # kept only when something failed
exit "$status"
