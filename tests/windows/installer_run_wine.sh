#!/usr/bin/env bash
# The installer as a user clicks through it under Wine: Enter on each page (folder, components, install) up to
# the last page, where "Run Zantoro" is ticked; Finish there must start the installed program, whose splash
# appears. The installer starts it through Explorer, so that on Windows it runs as the user who installed it,
# not with the installer's administrator rights; Wine gives every program the same rights, so that part is not
# seen here.
# Usage: installer_run_wine.sh SETUP.exe OUTPUT_DIR
set -euo pipefail
setup=$1 out=$2
mkdir -p "$out"
source "$(dirname "${BASH_SOURCE[0]}")/wine_session.sh"

start_x_server 1920x1080
start_window_manager
new_wine_prefix "$out"

splash_size=492x283
program_dir="$WINEPREFIX/drive_c/Program Files/Zantoro"
wine "$setup" >"$out/installer.log" 2>&1 &
if ! installer=$(timeout 60 xdotool search --sync --onlyvisible --name 'Zantoro .* Setup' | head -n 1); then
    fail "the installer showed no window"
else
    # Enter clicks each page's default button: Next, Install, and on the last page Finish, which closes it.
    installer_shown() { xdotool search --onlyvisible --name 'Zantoro .* Setup' >/dev/null 2>&1; }
    for _ in $(seq 90); do
        installer_shown || break
        xdotool windowactivate --sync "$installer" key Return 2>/dev/null || true
        sleep 1
    done
    installer_shown && fail "the installer did not finish"
    [[ -e $program_dir/zantoro.exe ]] || fail "the installer did not install zantoro.exe"
    if window_at $splash_size >/dev/null; then
        echo "installer: Finish with \"Run Zantoro\" ticked started the installed program"
    else
        fail "Finish with \"Run Zantoro\" ticked started no program (no splash of $splash_size)"
    fi
fi

if ((failures)); then
    echo "installer_run_wine: $failures failures; logs in $out"
    exit 1
fi
rm -rf "$WINEPREFIX"
echo "installer_run_wine: passed"
