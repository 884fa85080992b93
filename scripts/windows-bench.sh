#!/usr/bin/env bash
# The Windows build's benchmarks under Wine, on Xvfb with openbox (BENCHMARKS.md): start-up and peak memory of
# the program beside a minimal Qt Widgets window built the same way, then the handler cost and the display
# repaint. Builds what is missing first (scripts/windows.sh, Qt for Windows once per machine).
# Usage: bash scripts/windows-bench.sh [--runs N]   (N launches of each program for start-up, default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=20
[[ ${1:-} != --runs ]] || runs=$2
bash scripts/windows.sh >/dev/null
source scripts/install-deps.sh
source scripts/windows-deps.sh
install_missing "${ZANTORO_WINDOWS_TEST_PACKAGES[@]}"
source scripts/windows-qt.sh
cmake --build build --target startup >/dev/null
cmake --build build-windows --target zantoro_startup_probe minimal_window handler_cost display_repaint >/dev/null

# A prefix of the benchmarks' own, kept between runs (its first start is not what is measured), and a
# persistent wineserver, so no launch pays for starting one.
export WINEPREFIX=$PWD/build-windows/wine-bench-prefix WINEDEBUG=-all
[[ -d $WINEPREFIX ]] || wineboot -i >/dev/null 2>&1
# Where the programs find Qt's and the compiler's DLLs, as the tests do.
WINEPATH=$(<build-windows/windows/wine-path.txt)
export WINEPATH

source tests/x_server.sh
start_x_server 1920x1080
start_window_manager
wineserver -p
trap 'wineserver -k 2>/dev/null || true; stop_x_server' EXIT

echo "== start-up and memory, under Wine =="
build/bench/startup --runs "$runs" --launcher wine --probe build-windows/bench/zantoro_startup_probe.exe \
    --minimal build-windows/bench/minimal_window.exe
# Windows ends the programs' lines with "\r\n"; Wine's own chatter on stderr is left out.
echo "== handler cost, under Wine =="
wine build-windows/bench/handler_cost.exe 2>/dev/null | tr -d '\r'
echo "== display repaint, under Wine =="
wine build-windows/bench/display_repaint.exe 2>/dev/null | tr -d '\r'
