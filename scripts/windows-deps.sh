#!/usr/bin/env bash
# Installs the Debian 12 packages that the Windows build and its tests need, and only what is missing.
# Sourced by windows.sh and test.sh after install-deps.sh (which brings the host's Qt, CMake, Ninja and ccache).
set -euo pipefail

# g++-mingw-w64-x86-64-posix: the cross compiler for 64-bit Windows (the posix thread model Qt needs);
# dpkg-dev: apt-get source unpacks Debian's Qt source with it; nsis: makensis builds the installer; zip: the
# portable folder.
ZANTORO_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix dpkg-dev nsis zip)
# wine, wine64: run the Windows test programs, the installer and the program itself; xdotool: clicks and keys
# through the X server; x11-utils: xwininfo, where a window stands on the screen; imagemagick: screenshots.
ZANTORO_WINDOWS_PACKAGES+=(wine wine64 xdotool x11-utils imagemagick)

missing=()
for package in "${ZANTORO_WINDOWS_PACKAGES[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
