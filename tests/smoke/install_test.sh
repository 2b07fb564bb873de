#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that a Linux desktop finds the laboratory
# there: the program under bin/, a desktop entry that starts it, its icon in the hicolor theme in
# every size and as vectors under the name the entry gives, the metainfo that launches the entry,
# the manual page and the copyright file.
#
# Usage: install_test.sh <build folder>
set -euo pipefail

build=$1
prefix=$(mktemp -d "${TMPDIR:-/tmp}/kalvex-prefix.XXXXXX")
trap 'rm -rf "$prefix"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

entry_value() {
    sed -n "s/^$1=//p" "$prefix/share/applications/kalvex.desktop"
}

cmake --install "$build" --prefix "$prefix" >/dev/null

[ -x "$prefix/bin/kalvex" ] || fail "no executable bin/kalvex"
entry=$prefix/share/applications/kalvex.desktop
[ -f "$entry" ] || fail "no desktop entry share/applications/kalvex.desktop"
[ "$(entry_value Exec)" = kalvex ] || fail "the desktop entry starts '$(entry_value Exec)'"
[ "$(entry_value Name)" = "Kalvex pendulum" ] || fail "the desktop entry is named '$(entry_value Name)'"

icon=$(entry_value Icon)
for size in 16 22 24 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [ -f "$png" ] || fail "no icon ${size}x${size}/apps/$icon.png"
    [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] ||
        fail "$png is $(identify -format '%wx%h' "$png"), not ${size}x${size}"
done
svg=$prefix/share/icons/hicolor/scalable/apps/$icon.svg
[ -f "$svg" ] || fail "no scalable icon scalable/apps/$icon.svg"

metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
[ "${#metainfo[@]}" -eq 1 ] && [ -f "${metainfo[0]}" ] || fail "not one metainfo file in share/metainfo"
grep -q '<launchable type="desktop-id">kalvex.desktop</launchable>' "${metainfo[0]}" ||
    fail "the metainfo does not launch kalvex.desktop"

man=$prefix/share/man/man1/kalvex.1.gz
[ -f "$man" ] || fail "no manual page share/man/man1/kalvex.1.gz"
zgrep -qF "$prefix/share/kalvex/handbook/index.html" "$man" ||
    fail "the manual page does not name the handbook under $prefix"
# Where Help looks for it: share/kalvex/handbook beside the program's bin/.
[ -f "$prefix/share/kalvex/handbook/index.html" ] ||
    fail "no handbook share/kalvex/handbook/index.html"

grep -q '^License: GPL-3.0-or-later$' "$prefix/share/doc/kalvex/copyright" ||
    fail "no copyright file share/doc/kalvex/copyright naming GPL-3.0-or-later"
echo "installed layout in order"
