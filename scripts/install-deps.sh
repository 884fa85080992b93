#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the application need, and only what is missing.
# Sourced by run.sh and test.sh; run as root on a fresh machine (apt-get).
set -euo pipefail

# qt6-base-dev: Qt Widgets and Qt Test; cmake, ninja-build, g++: the build; fonts-liberation: the faces that
# stand in for Arial and Arial Narrow; xvfb, xauth: the X server the screen tests paint on; ccache: fast
# rebuilds between the normal and the sanitizer build and between runs.
ZANTORO_PACKAGES=(cmake ninja-build g++ qt6-base-dev fonts-liberation xvfb xauth ccache)
# qt6-svg-dev: Qt SVG, which draws the splash's logo from the scalable icon and renders the icon theme's PNGs at
# build time (the package depends on its run-time half, libqt6svg6); lintian, appstream, desktop-file-utils: the
# checks the Debian package must pass (Debian's package checker, the AppStream and the menu-entry validators).
ZANTORO_PACKAGES+=(qt6-svg-dev lintian appstream desktop-file-utils)
# openbox: a real window manager for the screen tests of full screen (full screen, maximising and activation are
# a window manager's to grant); x11-xserver-utils: xrandr, which gives those tests two monitors and unplugs and
# plugs one mid-test.
ZANTORO_PACKAGES+=(openbox x11-xserver-utils)
# xdotool: real key presses through the X server, held down so that its auto-repeat runs, for the held-key tests
# (xset, above, sets the server's key repeat for them).
ZANTORO_PACKAGES+=(xdotool)

# install_missing PACKAGE...: installs those of the packages that are not installed yet, if any.
install_missing() {
    local missing=() package status
    for package in "$@"; do
        status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
        [[ "$status" == "install ok installed" ]] || missing+=("$package")
    done
    if ((${#missing[@]})); then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}
install_missing "${ZANTORO_PACKAGES[@]}"
