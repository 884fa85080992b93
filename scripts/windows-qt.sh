#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (qtbase only, shared) from Debian's own source package, once per machine, into a
# cache folder outside the checkout. Sourced by windows.sh and test.sh; sets ZANTORO_QT_WINDOWS to the installed
# prefix. Nothing is built when the cache for this Qt version and these options is already there; ccache makes a
# rebuild of the same configuration quick.
set -euo pipefail

zantoro_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
qt_cache_root=${ZANTORO_CACHE:-/var/cache/zantoro}
toolchain=$zantoro_root/packaging/windows/toolchain-mingw64.cmake

# Only what the program and its tests use: Core, Gui, Widgets, Test, the windows and offscreen platforms, the
# windowsvista style and the JPEG reader (the emblem). OpenGL stays in its dynamic form (the windows platform
# plugin of 6.4 does not compile without it); Debian's source lacks the Wintab headers, so no tablet events.
# The DirectWrite 3 font database (an opt-in of the windows platform) is built only with Direct2D, so both go;
# the DirectWrite font engine itself stays.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++
    -DINPUT_opengl=dynamic
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_tabletevent=OFF
    -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF -DFEATURE_vulkan=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_jpeg=ON
    -DFEATURE_pkg_config=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_doubleconversion=OFF
)

# The cross build uses the host's moc, rcc and uic, so its source must be the host Qt's version exactly.
qt_source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
qt_key=$( (echo "$qt_source_version"; printf '%s\n' "${qt_options[@]}"; cat "$toolchain") | sha256sum | cut -c1-12)
export ZANTORO_QT_WINDOWS=$qt_cache_root/qt-${qt_source_version%%+*}-mingw64-$qt_key

qt_step_failed() {
    tail -n 40 "$1"
    echo "Building Qt for Windows failed; the whole log is $1" >&2
    exit 1
}

if [[ ! -f $ZANTORO_QT_WINDOWS/.complete ]]; then
    echo "Building Qt ${qt_source_version} for Windows into $ZANTORO_QT_WINDOWS (once per machine; about 25 minutes on 2 cores)"
    # apt-get source needs a deb-src entry beside each deb one; it verifies the download as apt always does.
    if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
            sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
                >/etc/apt/sources.list.d/zantoro-deb-src.sources
        else
            sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >/etc/apt/sources.list.d/zantoro-deb-src.list
        fi
        apt-get update -qq
    fi
    work=$qt_cache_root/work-$qt_key
    rm -rf "$work"
    mkdir -p "$work"
    (cd "$work" && apt-get source -qq "qt6-base=$qt_source_version") >"$work/source.log" 2>&1 ||
        qt_step_failed "$work/source.log"
    source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)

    cmake -S "$source_dir" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$ZANTORO_QT_WINDOWS" \
        -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo \
        "${qt_options[@]}" >"$work/configure.log" 2>&1 || qt_step_failed "$work/configure.log"
    cmake --build "$work/build" >"$work/build.log" 2>&1 || qt_step_failed "$work/build.log"
    cmake --install "$work/build" >"$work/install.log" 2>&1 || qt_step_failed "$work/install.log"
    touch "$ZANTORO_QT_WINDOWS/.complete"
    rm -rf "$work"
fi
