#!/usr/bin/env bash
# How the sanitizer build is configured and run; sourced by test.sh and soak.sh from the repository root.
# A sanitizer report stops the program (abort_on_error, halt_on_error); leaks in the system libraries
# Qt loads are listed in tests/lsan.supp.
configure_sanitizer_build() {
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZANTORO_SANITIZE=ON >/dev/null
}
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
