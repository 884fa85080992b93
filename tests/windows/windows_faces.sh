#!/usr/bin/env bash
# Sourced: windows_faces PREFIX gives a fresh Wine prefix the faces a Windows machine has, as far as Wine has
# them. Debian's Wine 8 reads the prefix's C:\windows\Fonts and the host's fontconfig faces, never its own
# /usr/share/wine/fonts (fonts-wine), so a prefix starts without a single Windows face: there the program's
# substitutions put Liberation in every place. Windows' faces go into the Fonts folder as on Windows, with MS
# Sans Serif as Windows has it, the bitmap font sserife.fon alone: fonts-wine's ms_sans_serif.ttf is Wine's
# scalable stand-in for it, which Windows does not have. fonts-wine has no Arial, Arial Black or Microsoft Sans
# Serif, so the host's Liberation Sans still stands in for those (the program's own substitutions). Text is
# smoothed as Windows smooths it.
windows_faces() {
    local fonts=$1/drive_c/windows/Fonts face
    [[ -e /usr/share/wine/fonts/sserife.fon ]] || {
        echo "$0: no /usr/share/wine/fonts/sserife.fon: install fonts-wine (scripts/windows-deps.sh)" >&2
        return 1
    }
    mkdir -p "$fonts"
    for face in /usr/share/wine/fonts/*; do
        [[ $(basename "$face") == ms_sans_serif.ttf ]] || cp "$face" "$fonts/"
    done
    # Windows smooths the edges of text with ClearType unless told not to. Wine draws it unsmoothed by default,
    # and then drops the capital I of Liberation Sans at 11 pixels ("KE KOKU").
    wine reg add 'HKCU\Control Panel\Desktop' /v FontSmoothing /d 2 /f >/dev/null 2>&1
    wine reg add 'HKCU\Control Panel\Desktop' /v FontSmoothingType /t REG_DWORD /d 2 /f >/dev/null 2>&1
}
