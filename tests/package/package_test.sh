#!/usr/bin/env bash
# Makes the Debian package from the build with CPack, into a scratch folder, and checks what an
# administrator's apt-get reads in it: its name and version (the project's, which the version
# record takes too), its Depends found in the binary plus the fonts, every package that
# scripts/setup.sh lists for running the program among its Depends or Recommends, its files all
# under /usr, the copyright file, and the manual page naming the handbook under /usr.
#
# Usage: package_test.sh <build folder> <version> <checkout>
set -euo pipefail

readonly build=$1
readonly version=$2
readonly checkout=$3
out=$(mktemp -d "${TMPDIR:-/tmp}/kalvex-package.XXXXXX")
readonly out
trap 'rm -rf "$out"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

field() {
    dpkg-deb --field "$deb" "$1"
}

# Package names alone, without versions or alternatives' separators.
names() {
    tr ',|' '\n\n' | sed 's/(.*)//; s/ //g' | sed '/^$/d'
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log" >&2; fail "cpack could not make the package"; }
readonly deb=$out/kalvex_${version}_amd64.deb
[ -f "$deb" ] || fail "no kalvex_${version}_amd64.deb, but: $(cd "$out" && echo *.deb)"

[ "$(field Package)" = kalvex ] || fail "the package is named '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "the package's version is '$(field Version)'"
[ "$(field Architecture)" = amd64 ] || fail "the package is for '$(field Architecture)'"

depends=$(field Depends | names)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6charts6; do
    grep -qx "$library" <<<"$depends" || fail "Depends lacks $library, found in the binary: $depends"
done
# shellcheck source=../../scripts/setup.sh
source "$checkout/scripts/setup.sh"
wanted=$( (field Depends; echo ,; field Recommends) | names)
for package in "${kalvex_packages_run[@]}"; do
    grep -qx "$package" <<<"$wanted" ||
        fail "$package, which setup.sh installs to run the program, is neither a Depends nor a Recommends"
done

outside=$(dpkg-deb --contents "$deb" | awk '{ print $6 }' | grep -vE '^\./(usr/.*)?$' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

dpkg-deb --extract "$deb" "$out/root"
grep -q '^License: GPL-3.0-or-later$' "$out/root/usr/share/doc/kalvex/copyright" ||
    fail "the copyright file does not name GPL-3.0-or-later"
zgrep -qF /usr/share/kalvex/handbook/index.html "$out/root/usr/share/man/man1/kalvex.1.gz" ||
    fail "the manual page does not name the handbook under /usr"
grep -qF "<release version=\"$version\"" "$out/root"/usr/share/metainfo/*.metainfo.xml ||
    fail "the metainfo does not give the release $version"
echo "package $(basename "$deb") in order"
