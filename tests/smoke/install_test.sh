#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that a Linux desktop finds the laboratory
# there: the program under bin/; everything the desktop reads named after the program's one
# desktop id: the desktop entry that starts it (with a file to open), its icon in the hicolor
# theme in every size and as vectors, the metainfo with that id launching the entry, the journal's
# MIME type; the manual page and the copyright file.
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

cmake --install "$build" --prefix "$prefix" >/dev/null

[ -x "$prefix/bin/kalvex" ] || fail "no executable bin/kalvex"

entries=("$prefix"/share/applications/*.desktop)
[ "${#entries[@]}" -eq 1 ] && [ -f "${entries[0]}" ] || fail "not one desktop entry in share/applications"
entry=${entries[0]}
id=$(basename "$entry" .desktop)
[[ $id =~ ^[a-z0-9-]+(\.[A-Za-z0-9_-]+){2,}$ ]] || fail "the desktop entry's name $id is no reverse-DNS id"

entry_value() {
    sed -n "s/^$1=//p" "$entry"
}

[ "$(entry_value Exec)" = "kalvex %f" ] || fail "the desktop entry starts '$(entry_value Exec)'"
[ "$(entry_value Name)" = "Kalvex pendulum" ] || fail "the desktop entry is named '$(entry_value Name)'"
[ "$(entry_value Icon)" = "$id" ] || fail "the desktop entry's icon is '$(entry_value Icon)', not $id"

for size in 16 22 24 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$png" ] || fail "no icon ${size}x${size}/apps/$id.png"
    [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] ||
        fail "$png is $(identify -format '%wx%h' "$png"), not ${size}x${size}"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] ||
    fail "no scalable icon scalable/apps/$id.svg"

metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo share/metainfo/$id.metainfo.xml"
grep -qF "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
mime=$prefix/share/mime/packages/$id.xml
[ -f "$mime" ] || fail "no MIME type share/mime/packages/$id.xml"
grep -qF '<mime-type type="application/x-kalvex-journal">' "$mime" ||
    fail "$mime does not give application/x-kalvex-journal"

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
