#!/usr/bin/env bash
# The Windows program with two monitors under Wine, as at a venue: the console on the left monitor, F11 there
# sends the display full screen to the right one and the console keeps the keyboard, so the next keys act on
# the console (Esc leaves the display alone, F7 gives Aka a point, which the display shows); Esc on the display
# brings it back to a window on that monitor. Wine sees the two xrandr monitors of the X server through
# Xinerama, which it uses in a fresh prefix told not to use XRandR.
# Usage: monitors_wine.sh ZIP OUTPUT_DIR   (the portable zip of the build; screenshots and logs go to OUTPUT_DIR)
set -euo pipefail
zip=$1 out=$2
mkdir -p "$out"
rm -f "$out"/*.png
source "$(dirname "${BASH_SOURCE[0]}")/wine_session.sh"

start_x_server 3840x1080
xrandr --setmonitor LEFT 1920/508x1080/286+0+0 screen >/dev/null
xrandr --setmonitor RIGHT 1920/508x1080/286+1920+0 none >/dev/null
start_window_manager
new_wine_prefix "$out"
wine reg add 'HKCU\Software\Wine\X11 Driver' /v UseXRandR /d N /f >/dev/null 2>&1
wineserver -w

unzip -q -o "$zip" -d "$WINEPREFIX/drive_c"
folder=$(unzip -Z1 "$zip" | sed -n 's|/zantoro.exe$||p')
wine "C:\\$folder\\zantoro.exe" >"$out/program.log" 2>&1 &

right_monitor=1920x1080+1920+0
splash_size=492x283 console_size=934x627 display_size=1323x687
right_of() { [[ $(geometry_of "$1") =~ \+([0-9]+)\+ ]] && ((BASH_REMATCH[1] >= 1920)); }
# What the right monitor shows.
picture_of_right() { import -window root -crop $right_monitor +repage "$1"; }

steps() {
    local splash console display
    splash=$(window_at $splash_size) || {
        fail "no splash of $splash_size appeared"
        return
    }
    sleep 1
    xdotool mousemove --window "$splash" 30 255 click 1
    console=$(window_at $console_size) || {
        fail "a click on the splash did not open a console of $console_size"
        return
    }
    xdotool windowactivate --sync "$console" 2>/dev/null || true
    right_of "$console" && fail "the console opened on the right monitor: $(geometry_of "$console")"
    sleep 1

    # The clock started and paused, so that a point key acts.
    xdotool key F12
    sleep 1
    xdotool key F12
    sleep 1
    xdotool key F11
    display=$(window_at $right_monitor) || {
        fail "F11 on the console did not make the display fill the right monitor"
        return
    }
    sleep 1.5
    # Who has the keyboard is judged by where the keys act: openbox's own active window (xdotool getactivewindow)
    # stays on the display, which it focused as it went full screen, while Wine hands the keys to the console.
    picture_of_right "$out/full-screen.png"
    # Esc would take the display out of full screen, were the keyboard there; F7 scores.
    xdotool key Escape
    sleep 1
    [[ $(geometry_of "$display") == "$right_monitor" ]] || fail "Esc after F11 reached the display"
    xdotool key F7
    sleep 1.5
    picture_of_right "$out/after-f7.png"
    # ImageMagick counts the differing pixels, in its own number format (1.2e+06).
    local changed
    changed=$(printf '%.0f' "$(compare -metric AE "$out/full-screen.png" "$out/after-f7.png" null: 2>&1 || true)")
    ((changed > 100)) || fail "F7 after F11 changed $changed pixels of the display: no point shown"
    ((failures)) ||
        echo "F11 from the console: the display fills $right_monitor, the console kept the keyboard, F7 scored"

    # Esc on the display, once the operator has clicked it: a window of its design size on the right monitor.
    xdotool mousemove 2880 540 click 1
    sleep 1
    xdotool key Escape
    local back
    if back=$(window_at $display_size) && right_of "$back"; then
        echo "Esc on the display: back to $(geometry_of "$back")"
    else
        fail "Esc on the display did not bring it back to $display_size on the right monitor"
    fi
}
steps

if ((failures)); then
    echo "monitors_wine: $failures failures; screenshots and logs in $out"
    exit 1
fi
rm -rf "$WINEPREFIX"
echo "monitors_wine: passed"
