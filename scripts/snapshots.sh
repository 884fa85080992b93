#!/usr/bin/env bash
# Paints the console and the audience window under Xvfb and saves them as docs/console.png and docs/display.png.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target zantoro_snapshot
xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96" build/zantoro_snapshot docs
