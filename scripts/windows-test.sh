#!/usr/bin/env bash
# The Windows build's tests: builds the Windows program, its installer and its tests (Qt for Windows once per
# machine, see windows-qt.sh), makes a fresh Wine prefix, and runs every test of the Windows build under Wine
# with CTest. The last part of the test command (test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/windows.sh
source scripts/install-deps.sh
source scripts/windows-deps.sh
install_missing "${ZANTORO_WINDOWS_TEST_PACKAGES[@]}"
source scripts/windows-qt.sh
cmake --build build-windows

# A fresh Wine prefix for each run, so nothing from an earlier run (an installed program, a setting) counts.
# The logic tests need no X server, and a prefix keeps the screen size of the first one it meets: no DISPLAY.
unset DISPLAY
export WINEPREFIX=$PWD/build-windows/wine-prefix WINEDEBUG=-all
wineserver -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
wineboot -i >/dev/null 2>&1
# Windows' own faces as a Windows machine has them, MS Sans Serif a bitmap font (tests/windows/windows_faces.sh).
source tests/windows/windows_faces.sh
windows_faces "$WINEPREFIX"
# No other font set-up for the program: where Arial and its kin are missing, as in Wine, its own font
# substitution puts the Liberation faces in their place, as on a Windows machine without them. The offscreen
# platform, which the logic tests run on, reads its fonts from one folder on Windows (Qt's own, unless
# QT_QPA_FONTDIR names another); it is given the Liberation faces, as fontconfig gives them on Linux. Wine hands a program none of
# the caller's QT_* variables, so the variable is set in the prefix's environment.
wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d 'Z:\usr\share\fonts\truetype\liberation' /f >/dev/null 2>&1
wineserver -w

ctest --test-dir build-windows --output-on-failure -j "$(nproc)"
