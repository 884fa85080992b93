#!/usr/bin/env bash
# The Windows program as a user meets it, under Wine on an X server with a window manager: the installer
# installs silently, the installed program starts and paints its splash, a click opens the console, F12 starts
# and pauses the clock, F7 gives Aka a Yuko, "Activar Pantalla" shows the display. The Linux build does the same
# steps on the same kind of screen first, and each screenshot of the Windows program must match the Linux one
# (same size and layout within a few pixels, same colours), and every caption of the console and the display
# must be drawn as the Linux build draws it (CAPTION_TOOL, tools/check_captions.cpp: control by control, the
# same lines, letters and extent of ink, and no ink cut off at the control's edge where Linux has none). Both
# rounds run at 100 % and at 150 % monitor scale: the Linux build by QT_SCALE_FACTOR, the Windows build by the
# prefix's dpi (LogPixels 144), which it reads as a Windows monitor's scale; Wine hands it no QT_* variable.
# Then the uninstaller removes everything again. Last, the portable zip: unzipped, its zantoro.exe starts and
# paints its splash.
# Usage: screen_wine.sh SETUP.exe ZIP LINUX_PROGRAM COMPARE_TOOL CAPTION_TOOL OUTPUT_DIR
# Wine runs in a prefix of the test's own, made afresh in OUTPUT_DIR on the test's X server: a prefix keeps the
# screen size of the first X server it met, and the program must see this one. It has Windows' own faces as a
# Windows machine has them (windows_faces.sh).
set -euo pipefail
setup=$1 zip=$2 linux_program=$3 compare=$4 check_captions=$5 out=$6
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
source "$(dirname "${BASH_SOURCE[0]}")/windows_faces.sh"
windows_faces "$WINEPREFIX"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Sizes of the client areas at 100 %: the splash, the console and the display at their design sizes.
design_splash_size=492x283 design_console_size=934x627 design_display_size=1323x687
# The scale of the round that runs (1 or 1.5) and the sizes and places in device pixels at that scale.
scale=1
at_scale() {
    awk -v scale="$scale" -v value="$1" 'BEGIN {
        n = split(value, part, "x")
        for (i = 1; i <= n; ++i) printf "%s%d", (i > 1 ? "x" : ""), int(part[i] * scale + 0.5)
    }'
}
set_scale() {
    scale=$1
    splash_size=$(at_scale $design_splash_size) console_size=$(at_scale $design_console_size)
    display_size=$(at_scale $design_display_size)
}
set_scale 1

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

# Whether two places "x,y" lie within the given number of pixels of each other on both axes.
within() {
    [[ $1 != - && $2 != - ]] || return 1
    local dx=$((${1%,*} - ${2%,*})) dy=$((${1#*,} - ${2#*,}))
    ((dx * dx <= $3 * $3 && dy * dy <= $3 * $3))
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
    # At 150 % a place in logical pixels rounds to the device pixel on either side.
    local back
    if ! back=$(window_of_size $display_size) || ! within "$(place_of "$back")" "$before" 2; then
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
    xdotool mousemove --window "$splash" $(at_scale 30x255 | tr x ' ') click 1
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
    xdotool mousemove --window "$console" $(at_scale 600x456 | tr x ' ') click 1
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

# Both builds at 100 % and at 150 %, which a 2560 x 1600 screen holds whole; each screenshot is <tag>-<percent>.
set_scale 1
run_steps linux-100 env QT_QPA_PLATFORM=xcb "$linux_program"
set_scale 1.5
run_steps linux-150 env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1.5 "$linux_program"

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

# A Windows program reads the monitor's scale from the dpi, which Wine keeps as LogPixels.
windows_scale() {
    local percent=$1
    wineserver -k 2>/dev/null || true
    wine reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' /v LogPixels \
        /t REG_DWORD /d $((96 * percent / 100)) /f >/dev/null 2>&1
    wineserver -w
    set_scale "$(awk -v p="$percent" 'BEGIN { print p / 100 }')"
}
for percent in 100 150; do
    windows_scale $percent
    run_steps "windows-$percent" wine "C:\\Program Files\\Zantoro\\zantoro.exe"
done
windows_scale 100

# The console opens centred on the screen, as on Linux. Qt on Windows centres the frame that Windows draws,
# whose title bar makes it taller at the top than at the bottom, and on X the client area before the window
# manager has framed it: the two places differ by up to half a title bar. The display's first place is the
# window system's choice on both; it must lie whole on the screen.
read -r linux_console linux_display <"$out/linux-100-places.txt" || true
read -r windows_console windows_display <"$out/windows-100-places.txt" || true
on_screen() {
    [[ $1 != - ]] || return 1
    local x=${1%,*} y=${1#*,}
    ((x >= 0 && y >= 0 && x + ${display_size%x*} <= ${screen_size%x*} && y + ${display_size#*x} <= ${screen_size#*x}))
}
within "${linux_console:--}" "${windows_console:--}" 16 ||
    fail "the console opened at ${windows_console:--}, the Linux build's at ${linux_console:--}"
on_screen "${windows_display:--}" || fail "the display opened at ${windows_display:--}, not whole on the screen"

declare -A caption_form=([console]=console [display]=display [full-screen]=display-full-screen)
for percent in 100 150; do
    for screen in splash console display full-screen; do
        linux_shot=$out/linux-$percent-$screen.png windows_shot=$out/windows-$percent-$screen.png
        if [[ ! -e $linux_shot || ! -e $windows_shot ]]; then
            fail "no $screen screenshot at $percent % to compare"
            continue
        fi
        echo -n "$screen at $percent %: "
        "$compare" "$linux_shot" "$windows_shot" || fail "the $screen at $percent % differs from the Linux build's"
        [[ -n ${caption_form[$screen]:-} ]] || continue
        "$check_captions" "${caption_form[$screen]}" "$(awk -v p="$percent" 'BEGIN { print p / 100 }')" \
            "$linux_shot" "$windows_shot" || fail "captions of the $screen at $percent % differ from the Linux build's"
    done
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
