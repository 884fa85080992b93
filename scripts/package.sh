#!/usr/bin/env bash
# Builds the Debian package zantoro_<version>_amd64.deb in build-release/ (installs what is missing first).
# Install it with: apt-get install ./build-release/zantoro_1.0.3_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release --target zantoro zantoro_package_files
(cd build-release && cpack -G DEB >/dev/null)
ls build-release/zantoro_*.deb
