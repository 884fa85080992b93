#!/usr/bin/env bash
# Builds the Debian package from this build tree and holds it to the desktop's own checkers: lintian, AppStream's
# validator and desktop-file-validate, on the files as the package ships them. Fails on any error or warning
# (lintian, appstreamcli) and on any message at all (desktop-file-validate); lintian's and AppStream's lesser
# notes are printed and left standing. Run by CTest: check_package.sh CPACK BUILD_DIR SCRATCH_DIR
set -uo pipefail
cpack=$1 build=$2 scratch=$3

for tool in lintian appstreamcli desktop-file-validate dpkg-deb; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed: run bash scripts/install-deps.sh"
        exit 1
    fi
done

rm -rf "$scratch"
mkdir -p "$scratch/root"
if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    exit 1
fi
debs=("$scratch"/zantoro_*.deb)
deb=${debs[0]}
if [[ ! -f "$deb" ]] || ! dpkg-deb -x "$deb" "$scratch/root"; then
    echo "cpack made no package that dpkg-deb can open"
    exit 1
fi
failed=0

# The changelog, the AppStream release history and the manual page must name the version the package carries.
version=$(dpkg-deb -f "$deb" Version)
changelog_version=$(zcat "$scratch/root/usr/share/doc/zantoro/changelog.gz" | sed -n '1s/^zantoro (\([^)]*\)).*/\1/p')
release_version=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$scratch"/root/usr/share/metainfo/*.metainfo.xml | head -n 1)
manual_version=$(zcat "$scratch/root/usr/share/man/man1/zantoro.1.gz" | sed -n 's/^\.TH .*"Zantoro \([^"]*\)".*/\1/p')
echo "== versions: package $version, changelog $changelog_version, newest AppStream release $release_version," \
    "manual page $manual_version"
if [[ "$changelog_version" != "$version" || "$release_version" != "$version" || "$manual_version" != "$version" ]]; then
    echo "The changelog, the AppStream metadata and the manual page must each name version $version."
    failed=1
fi

echo "== lintian $(basename "$deb")"
lintian --fail-on error,warning --display-info "$deb" 2>"$scratch/lintian.err" || failed=1
# As root lintian remarks that it would rather not run so; that is not about the package. Anything else is shown.
grep -v '^running with root privileges is not recommended!$' "$scratch/lintian.err" || true

echo "== appstreamcli validate --no-net --pedantic"
appstreamcli validate --no-net --pedantic "$scratch"/root/usr/share/metainfo/*.metainfo.xml || failed=1
echo "== appstreamcli validate-tree --no-net --pedantic (the metadata and the menu entry it launches)"
appstreamcli validate-tree --no-net --pedantic "$scratch/root" || failed=1

echo "== desktop-file-validate"
messages=$(desktop-file-validate "$scratch"/root/usr/share/applications/*.desktop 2>&1) || failed=1
if [[ -n "$messages" ]]; then
    echo "$messages"
    failed=1
else
    echo "no messages"
fi

if ((failed)); then
    echo "The package does not pass its checks."
    exit 1
fi
rm -rf "$scratch"
