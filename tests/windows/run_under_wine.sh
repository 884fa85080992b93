#!/usr/bin/env bash
# Runs one Qt Test program of the Windows build under Wine, for CTest (the cross build's emulator).
# Under Wine the program's standard output reaches no pipe, so QtTest writes its log to a file beside the
# program, which is printed here once the program ends; Wine's own chatter on stderr goes to a file of its own,
# shown only when the program fails.
# Usage: run_under_wine.sh PROGRAM.exe [ARGUMENTS...]; WINEPREFIX and WINEPATH come from the caller.
set -uo pipefail
program=$1
shift
log=${program%.exe}.txt
wine_output=${program%.exe}.wine.txt
rm -f "$log"
wine "$program" "$@" -o "$log,txt" >"$wine_output" 2>&1
status=$?
if [[ -f $log ]]; then
    cat "$log"
else
    echo "no test log: the program stopped before QtTest began"
fi
if ((status != 0)); then
    echo "-- exit status $status; Wine's output:"
    tail -n 30 "$wine_output"
fi
exit "$status"
