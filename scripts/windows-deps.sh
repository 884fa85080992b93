#!/usr/bin/env bash
# Installs the Debian 12 packages that the Windows build needs, and only what is missing; names those its tests
# need besides, which windows-test.sh installs: building the zip and the installer needs no Wine.
# Sourced by windows.sh after install-deps.sh, which brings the host's Qt, CMake, Ninja and ccache and the
# install_missing function used here.
set -euo pipefail

# g++-mingw-w64-x86-64-posix: the cross compiler for 64-bit Windows (the posix thread model Qt needs);
# dpkg-dev: apt-get source unpacks Debian's Qt source with it; nsis: makensis builds the installer; zip: the
# portable folder.
ZANTORO_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix dpkg-dev nsis zip)
# wine, wine64: run the Windows test programs, the installer and the program itself; xdotool: clicks and keys
# through the X server; x11-utils: xwininfo, where a window stands on the screen; imagemagick: screenshots;
# unzip: the screen test unzips the portable folder and starts the program from it; fonts-wine: Wine's copies
# of Windows' own faces (MS Sans Serif as the bitmap font Windows has, Tahoma...), which the tests' Wine prefixes
# get (tests/windows/windows_faces.sh).
ZANTORO_WINDOWS_TEST_PACKAGES=(wine wine64 xdotool x11-utils imagemagick unzip fonts-wine)

install_missing "${ZANTORO_WINDOWS_PACKAGES[@]}"
