#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that a Linux desktop finds the laboratory
# there: the program under bin/, a desktop entry that starts it, and its icon in the
# hicolor theme in both sizes under the name the entry gives.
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
for size in 32 16; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [ -f "$png" ] || fail "no icon ${size}x${size}/apps/$icon.png"
    [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] ||
        fail "$png is $(identify -format '%wx%h' "$png"), not ${size}x${size}"
done
echo "installed layout in order"
