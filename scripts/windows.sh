#!/usr/bin/env bash
# Builds the Windows program from these sources on Debian 12 (as root; installs what is missing, and builds
# Qt for Windows once per machine). Leaves, with the version of the CMake project:
#   build-windows/zantoro-<version>-win64.zip    the portable folder: unzip, double-click zantoro.exe
#   build-windows/zantoro-<version>-setup.exe    the installer (per machine, /S for a silent install)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/install-deps.sh
source scripts/windows-deps.sh
source scripts/windows-qt.sh

# The cross build draws its pictures with the host build's tool; its screen test compares with that build.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target zantoro_render_icon zantoro zantoro_compare_screens zantoro_check_captions >/dev/null
"$ZANTORO_QT_WINDOWS/bin/qt-cmake" -S . -B build-windows -G Ninja --no-warn-unused-cli -DCMAKE_BUILD_TYPE=Release \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/packaging/windows/toolchain-mingw64.cmake" \
    -DZANTORO_HOST_BUILD_DIR="$PWD/build" >/dev/null
cmake --build build-windows --target zantoro

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/CMakeCache.txt)
name=zantoro-$version-win64
folder=$PWD/build-windows/$name
rm -rf "$folder"
cmake --install build-windows --prefix "$folder" >/dev/null
x86_64-w64-mingw32-strip --strip-unneeded "$folder"/*.exe "$folder"/*.dll "$folder"/*/*.dll

rm -f "build-windows/$name.zip"
(cd build-windows && zip -q -r -9 "$name.zip" "$name")

# The uninstaller removes exactly the files the installer put there, deepest first.
uninstall_list=build-windows/windows/uninstall-files.nsh
(cd "$folder" && find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|    Delete "$INSTDIR\\&"|' &&
    find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|    RMDir "$INSTDIR\\&"|') >"$uninstall_list"
makensis -V2 -DSOURCE_DIR="$folder" -DUNINSTALL_LIST="$PWD/$uninstall_list" \
    -DOUTPUT_FILE="$PWD/build-windows/zantoro-$version-setup.exe" build-windows/windows/installer.nsi

ls -l "build-windows/$name.zip" "build-windows/zantoro-$version-setup.exe"
