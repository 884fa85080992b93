#!/usr/bin/env bash
# Runs a test of the sanitizer build; if LeakSanitizer itself breaks down while it checks for leaks at exit
# ("LeakSanitizer has encountered a fatal error", its thread-stopping tracer crashing: seen once in many runs
# on a loaded machine, and in every run of the held-key test under the window manager until sanitizer-env.sh
# turned off the guess that caused it there), the test has already passed or failed on its own terms but
# reports nothing trustworthy, so it runs again, at most twice more. A leak report, a sanitizer error or a
# failing test fails as usual.
set -uo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
for _ in 1 2; do
    ((status != 0)) && grep -q "LeakSanitizer has encountered a fatal error" "$log" || break
    echo "== LeakSanitizer broke down at exit; running the test once more =="
    "$@" 2>&1 | tee "$log"
    status=${PIPESTATUS[0]}
done
exit "$status"
