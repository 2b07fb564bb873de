#!/usr/bin/env bash
# Installs the build into a scratch root, as the Debian package lays it out under /usr, and runs
# one of the validators that desktops and distributions run on such files:
#   metainfo      appstreamcli validate --pedantic on the metainfo, then validate-tree on the
#                 whole root (the metainfo with the desktop entry and the icons it names)
#   desktop-entry desktop-file-validate on the menu entry: hints pass, warnings and errors fail
#   mime-type     update-mime-database on the installed MIME type of the lab journal's files, as
#                 a desktop's installation runs it: no complaint, and the database it makes
#                 knows the journal's file name and icon, which the desktop entry names; and
#                 xdg-mime names the laboratory as the program that opens such files
#   manual-page   man --warnings on the manual page: any warning of groff fails
#
# Usage: validate_test.sh <build folder> metainfo|desktop-entry|manual-page
set -euo pipefail

readonly build=$1
readonly check=$2
root=$(mktemp -d "${TMPDIR:-/tmp}/kalvex-root.XXXXXX")
readonly root
trap 'rm -rf "$root"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
readonly share=$root/usr/share

case $check in
    metainfo)
        metainfo=("$share"/metainfo/*.metainfo.xml)
        appstreamcli validate --no-net --pedantic --explain "${metainfo[@]}" ||
            fail "appstreamcli validate refuses ${metainfo[*]}"
        appstreamcli validate-tree --no-net --pedantic --explain "$root" ||
            fail "appstreamcli validate-tree refuses the installed files"
        ;;
    desktop-entry)
        out=$(desktop-file-validate "$share"/applications/*.desktop 2>&1) ||
            fail "desktop-file-validate refuses the entry: $out"
        if grep -E '(error|warning):' <<<"$out"; then
            fail "desktop-file-validate warns about the entry"
        fi
        [ -z "$out" ] || echo "$out"
        ;;
    mime-type)
        readonly type=application/x-kalvex-journal
        # As a desktop would have it, with the scratch root among the folders it searches.
        out=$(XDG_DATA_DIRS=$share update-mime-database "$share/mime" 2>&1) ||
            fail "update-mime-database: $out"
        [ -z "$out" ] || fail "update-mime-database complains: $out"
        grep -qx "50:$type:\*.kalvex.csv" "$share/mime/globs2" ||
            fail "the MIME database has no glob *.kalvex.csv for $type"
        icon=$(sed -n "s|^$type:||p" "$share/mime/icons")
        entry=("$share"/applications/*.desktop)
        [ "$icon" = "$(sed -n 's/^Icon=//p' "${entry[@]}")" ] ||
            fail "$type has the icon '$icon', not the desktop entry's"
        grep -qx "MimeType=$type;" "${entry[@]}" || fail "the desktop entry does not open $type"
        # From the entries' cache that the package's installation has made, and nothing of the
        # caller's own desktop settings.
        update-desktop-database "$share/applications"
        opener=$(env -i PATH="$PATH" HOME="$root/home" XDG_CONFIG_HOME="$root/config" \
            XDG_DATA_HOME="$root/data" XDG_DATA_DIRS="$share" xdg-mime query default "$type")
        [ "$opener" = "$(basename "${entry[@]}")" ] ||
            fail "xdg-mime opens $type with '$opener', not $(basename "${entry[@]}")"
        ;;
    manual-page)
        page=$share/man/man1/kalvex.1.gz
        # man writes groff's warnings to its standard error, and the page to its output.
        warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) ||
            fail "man could not render $page"
        [ -z "$warnings" ] || fail "man --warnings: $warnings"
        text=$(MANWIDTH=200 man -l "$page" 2>/dev/null)
        for part in NAME SYNOPSIS DESCRIPTION OPTIONS 'EXIT STATUS' FILES 'kalvex [FILE]' \
                    '$XDG_DATA_HOME/kalvex/journal.csv' '$XDG_DATA_HOME/kalvex/journal.lock' \
                    '$XDG_CONFIG_HOME/kalvex/journal.conf' /usr/share/kalvex/handbook/index.html; do
            grep -qF -- "$part" <<<"$text" || fail "the manual page has no '$part'"
        done
        ;;
    *)
        fail "unknown check '$check'"
        ;;
esac
echo "$check passes"
