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
# No font set-up: where Arial and its kin are missing, as in Wine, the program's own font substitution puts
# the Liberation faces in their place, as on a Windows machine without them.
wineserver -w

echo "== Windows build, under Wine =="
ctest --test-dir build-windows --output-on-failure -j "$(nproc)"
