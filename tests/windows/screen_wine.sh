#!/usr/bin/env bash
# The Windows program as a user meets it, under Wine on an X server with a window manager: the installer
# installs silently, the installed program starts and paints its splash, a click opens the console, F12 starts
# and pauses the clock, F7 gives Aka a Yuko, "Activar Pantalla" shows the display. The Linux build does the same
# steps on the same kind of screen first, and each screenshot of the Windows program must match the Linux one
# (same size and layout within a few pixels, same colours). Then the uninstaller removes everything again.
# Last, the portable zip: unzipped, its zantoro.exe starts and paints its splash.
# Usage: screen_wine.sh SETUP.exe ZIP LINUX_PROGRAM COMPARE_TOOL OUTPUT_DIR
# Wine runs in a prefix of the test's own, made afresh in OUTPUT_DIR on the test's X server: a prefix keeps the
# screen size of the first X server it met, and the program must see this one.
set -euo pipefail
setup=$1 zip=$2 linux_program=$3 compare=$4 out=$5
export WINEDEBUG=-all
mkdir -p "$out"
rm -f "$out"/*.png

source "$(dirname "${BASH_SOURCE[0]}")/../x_server.sh"
screen_size=2560x1600
start_x_server $screen_size
start_window_manager

export WINEPREFIX=$out/wine-prefix
wineserver -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
wineboot -i >/dev/null 2>&1
wineserver -w

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Sizes of the client areas: the splash, the console and the display at their design sizes.
splash_size=492x283 console_size=934x627 display_size=1323x687

# The visible window of the given client size, within 2 pixels; waits up to 60 s for it.
window_of_size() {
    local want_width=${1%x*} want_height=${1#*x}
    for _ in $(seq 300); do
        for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
            local WIDTH=0 HEIGHT=0
            eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=')"
            if ((${WIDTH:-0} - want_width <= 2 && want_width - ${WIDTH:-0} <= 2 && ${HEIGHT:-0} - want_height <= 2 &&
                want_height - ${HEIGHT:-0} <= 2)); then
                echo "$id"
                return 0
            fi
        done
        sleep 0.2
    done
    return 1
}

# What the screen shows of the window: the root window cropped to it (a grab of the window itself can come
# back black). A screenshot of one flat colour shows that nothing was painted, which fails.
# xwininfo gives the window's place on the screen as the server has it, wherever the window manager framed it.
screenshot() {
    local id=$1 file=$2 info x y width height
    info=$(xwininfo -id "$id")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    width=$(sed -n 's/.*Width: *//p' <<<"$info")
    height=$(sed -n 's/.*Height: *//p' <<<"$info")
    import -window root -crop "${width}x${height}+${x}+${y}" +repage "$file"
    local colours
    colours=$(convert "$file" -format %k info:)
    ((colours >= 8)) || fail "$(basename "$file"): only $colours colours, nothing painted"
}

# Where the window's client area is on the screen, as "x,y"; "-" for no window.
place_of() {
    [[ -n $1 ]] || {
        echo -
        return
    }
    local info
    info=$(xwininfo -id "$1")
    echo "$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info"),$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")"
}

# F11 on the display fills the whole screen, Esc brings it back to its size at the place it had.
full_screen_and_back() {
    local tag=$1 display=$2 before full
    before=$(place_of "$display")
    xdotool windowactivate --sync "$display" 2>/dev/null || true
    xdotool key F11
    if ! full=$(window_of_size $screen_size) || [[ $(place_of "$full") != 0,0 ]]; then
        fail "$tag: F11 did not make the display fill the screen"
        return
    fi
    sleep 1.5
    screenshot "$full" "$out/$tag-full-screen.png"
    xdotool key Escape
    local back
    if ! back=$(window_of_size $display_size) || [[ $(place_of "$back") != "$before" ]]; then
        fail "$tag: Esc did not bring the display back to $display_size at $before"
    fi
}

# Runs the steps on the program started by the given command; screenshots go to $out/<tag>-*.png.
run_steps() {
    local tag=$1
    shift
    "$@" >"$out/$tag.log" 2>&1 &
    local program=$!
    local splash console display
    if ! splash=$(window_of_size $splash_size); then
        fail "$tag: no splash of $splash_size appeared"
        kill "$program" 2>/dev/null || true
        return
    fi
    sleep 1.5
    screenshot "$splash" "$out/$tag-splash.png"
    # A click on the splash's frame, below the logo, opens the console.
    xdotool mousemove --window "$splash" 30 255 click 1
    if ! console=$(window_of_size $console_size); then
        fail "$tag: a click on the splash did not open a console of $console_size"
        kill "$program" 2>/dev/null || true
        return
    fi
    xdotool windowactivate --sync "$console" 2>/dev/null || true
    sleep 1.5
    # Start and pause within a second, so no tick changes the clock on either platform; then a Yuko for Aka.
    xdotool key F12
    sleep 0.3
    xdotool key F12
    sleep 0.5
    xdotool key F7
    sleep 1
    screenshot "$console" "$out/$tag-console.png"
    # "Activar Pantalla", in the console's client area.
    xdotool mousemove --window "$console" 600 456 click 1
    if ! display=$(window_of_size $display_size); then
        fail "$tag: \"Activar Pantalla\" did not show a display of $display_size"
    else
        sleep 1.5
        screenshot "$display" "$out/$tag-display.png"
        full_screen_and_back "$tag" "$display"
    fi
    echo "$(place_of "$console") $(place_of "$display")" >"$out/$tag-places.txt"
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
}

run_steps linux env QT_QPA_PLATFORM=xcb "$linux_program"

# Installed silently, per machine, as an administrator would.
program_dir="$WINEPREFIX/drive_c/Program Files/Zantoro"
wine "$setup" /S >"$out/install.log" 2>&1 || fail "the installer exited with $?"
for installed in "$program_dir/zantoro.exe" "$program_dir/uninstall.exe" \
    "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zantoro.lnk" \
    "$WINEPREFIX/drive_c/users/Public/Desktop/Zantoro.lnk"; do
    [[ -e $installed ]] || fail "the installer did not put ${installed#"$WINEPREFIX/"} there"
done
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\org.zantoro.zantoro'
listed=$(wine reg query "$uninstall_key" 2>/dev/null | tr -d '\r' || true)
for value in "DisplayName.*Zantoro" "DisplayVersion" "Publisher.*The Zantoro developers" "DisplayIcon" \
    "UninstallString"; do
    grep -q "$value" <<<"$listed" || fail "the installed apps list lacks $value"
done

run_steps windows wine "C:\\Program Files\\Zantoro\\zantoro.exe"
wineserver -k 2>/dev/null || true

# The console opens centred on the screen, as on Linux. Qt on Windows centres the frame that Windows draws,
# whose title bar makes it taller at the top than at the bottom, and on X the client area before the window
# manager has framed it: the two places differ by up to half a title bar. The display's first place is the
# window system's choice on both; it must lie whole on the screen.
read -r linux_console linux_display <"$out/linux-places.txt" || true
read -r windows_console windows_display <"$out/windows-places.txt" || true
near() {
    [[ $1 != - && $2 != - ]] || return 1
    local dx=$((${1%,*} - ${2%,*})) dy=$((${1#*,} - ${2#*,}))
    ((dx * dx <= 16 * 16 && dy * dy <= 16 * 16))
}
on_screen() {
    [[ $1 != - ]] || return 1
    local x=${1%,*} y=${1#*,}
    ((x >= 0 && y >= 0 && x + ${display_size%x*} <= ${screen_size%x*} && y + ${display_size#*x} <= ${screen_size#*x}))
}
near "${linux_console:--}" "${windows_console:--}" ||
    fail "the console opened at ${windows_console:--}, the Linux build's at ${linux_console:--}"
on_screen "${windows_display:--}" || fail "the display opened at ${windows_display:--}, not whole on the screen"

for screen in splash console display full-screen; do
    if [[ ! -e $out/linux-$screen.png || ! -e $out/windows-$screen.png ]]; then
        fail "no $screen screenshot to compare"
        continue
    fi
    echo -n "$screen: "
    "$compare" "$out/linux-$screen.png" "$out/windows-$screen.png" || fail "the $screen differs from the Linux build's"
done

# The uninstaller runs from a copy of itself and returns at once: wait for the folder to go.
wine "$program_dir/uninstall.exe" /S >"$out/uninstall.log" 2>&1 || fail "the uninstaller exited with $?"
for _ in $(seq 300); do
    [[ -e $program_dir ]] || break
    sleep 0.2
done
[[ ! -e $program_dir ]] || fail "the uninstaller left $(cd "$program_dir" && find . | head -5 | tr '\n' ' ')"
[[ ! -e "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zantoro.lnk" ]] ||
    fail "the uninstaller left the Start-menu entry"
[[ ! -e "$WINEPREFIX/drive_c/users/Public/Desktop/Zantoro.lnk" ]] || fail "the uninstaller left the desktop shortcut"
wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstaller left the installed apps entry"
wineserver -k 2>/dev/null || true

# The portable folder, unzipped on drive C (the prefix's Downloads folder is the Linux user's own) and started
# from there.
unzip -q -o "$zip" -d "$WINEPREFIX/drive_c"
portable=$(basename "$zip" .zip)
wine "C:\\$portable\\zantoro.exe" >"$out/portable.log" 2>&1 &
if portable_splash=$(window_of_size $splash_size); then
    sleep 1.5
    screenshot "$portable_splash" "$out/portable-splash.png"
    echo "portable: the unzipped zantoro.exe showed its splash"
else
    fail "the unzipped zantoro.exe showed no splash of $splash_size"
fi
wineserver -k 2>/dev/null || true
rm -rf "${WINEPREFIX:?}/drive_c/$portable"

if ((failures)); then
    echo "screen_wine: $failures failures; screenshots and logs in $out"
    exit 1
fi
rm -rf "$WINEPREFIX" # kept only when something failed
echo "screen_wine: installed, ran and uninstalled; screenshots in $out"
