#!/usr/bin/env bash
# The long random-sequence run in the sanitizer build: bash scripts/soak.sh [EVENTS] [SEED...]
# Defaults: 1,000,000 events, seed 1. Each seed is one run; the first failure stops with its seed and events.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/install-deps.sh

events=${1:-1000000}
shift || true
seeds=("${@:-1}")
source scripts/sanitizer-env.sh
configure_sanitizer_build
cmake --build build-asan --target test_random_sequence

export QT_QPA_PLATFORM=offscreen
for seed in "${seeds[@]}"; do
    build-asan/tests/test_random_sequence --events "$events" --seed "$seed"
done
