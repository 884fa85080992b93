#!/usr/bin/env bash
# Paints the console and the audience window under Xvfb and saves them as docs/console.png and docs/display.png,
# and the display full screen on a 1920 x 1080 monitor as docs/display-full-screen.png (openbox grants it).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target zantoro_snapshot
tests/with_monitors.sh build/zantoro_snapshot docs
