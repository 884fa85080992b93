#!/usr/bin/env bash
# The Windows build's tests: builds the Windows program, its installer and its tests (Qt for Windows once per
# machine, see windows-qt.sh), makes a fresh Wine prefix, and runs every test of the Windows build under Wine
# with CTest. Not yet part of the test command: several tests still fail under Wine (see README).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/windows.sh
source scripts/windows-qt.sh
cmake --build build-windows

# A fresh Wine prefix for each run, so nothing from an earlier run (an installed program, a setting) counts.
export WINEPREFIX=$PWD/build-windows/wine-prefix WINEDEBUG=-all
wineserver -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
wineboot -i >/dev/null 2>&1
# Wine knows the Liberation faces only by their own names; a Windows machine has Arial itself. The test prefix
# maps the forms' faces onto them as fontconfig does on Linux (the program carries no Wine-specific code).
replacements='HKCU\Software\Wine\Fonts\Replacements'
for face in "Arial=Liberation Sans" "Arial Narrow=Liberation Sans Narrow" "Arial Black=Liberation Sans"; do
    wine reg add "$replacements" /v "${face%%=*}" /t REG_SZ /d "${face#*=}" /f >/dev/null 2>&1
done
wineserver -w

echo "== Windows build, under Wine =="
ctest --test-dir build-windows --output-on-failure -j "$(nproc)"
