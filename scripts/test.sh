#!/usr/bin/env bash
# Installs what is missing, builds the normal and the sanitizer (address + undefined behaviour) build,
# and runs the whole test suite in both. Screen tests start their own Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/install-deps.sh

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZANTORO_SANITIZE=ON >/dev/null
cmake --build build-asan

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echo "== normal build =="
ctest --test-dir build --output-on-failure -j "$jobs"
echo "== sanitizer build =="
ctest --test-dir build-asan --output-on-failure -j "$jobs"
