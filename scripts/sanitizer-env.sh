#!/usr/bin/env bash
# How the sanitizer build is configured and run; sourced by test.sh and soak.sh from the repository root.
# A sanitizer report stops the program (abort_on_error, halt_on_error); leaks in the system libraries
# Qt loads are listed in tests/lsan.supp.
configure_sanitizer_build() {
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZANTORO_SANITIZE=ON >/dev/null
}
# intercept_tls_get_addr=0: this GCC's sanitizer guesses where the thread-local blocks of loaded libraries
# lie from what __tls_get_addr returns, and with Debian 12's glibc it can guess a range that is not memory
# ("DTLS 10 at 0x129d-0x8000239f"); the leak check at exit then crashes reading it ("Tracer caught signal 11",
# "LeakSanitizer has encountered a fatal error"), every time in the held-key test under openbox with two
# monitors. Without the guess those blocks are not scanned as roots of their own; no test reports a leak
# for it.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
