#!/usr/bin/env bash
# Installs what is missing, builds the normal and the sanitizer (address + undefined behaviour) build,
# and runs the whole test suite in both; then builds the Windows program and its tests (Qt for Windows
# once per machine) and runs them under Wine. Screen tests start their own Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/install-deps.sh

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
source scripts/sanitizer-env.sh
configure_sanitizer_build
cmake --build build-asan

echo "== normal build =="
ctest --test-dir build --output-on-failure -j "$jobs"
echo "== sanitizer build =="
ctest --test-dir build-asan --output-on-failure -j "$jobs"
echo "== Windows build, under Wine =="
bash scripts/windows-test.sh
