#!/usr/bin/env bash
# The real program's window as an X desktop sees it: its icon, read from the X server
# (_NET_WM_ICON), holds every size a task bar or a switcher may want, 16 and 32 pixels from the
# resource's images and 48 to 256 from its drawing, each with a picture on it; and its X class is
# the one the desktop entry ties to itself (StartupWMClass), so that the desktop shows the
# entry's name and icon for the window.
#
# Usage: window_icon_test.sh <kalvex executable> <desktop entry>
set -euo pipefail

exe=$1
entry=$2
# shellcheck source=../smoke/x_session.sh
source "$(dirname "$0")/../smoke/x_session.sh"

readonly log=$PWD/window-icon-kalvex.log
readonly wanted='16 32 48 64 128 256'

kx_report_at_exit "$log"

# The images of _NET_WM_ICON, one line each: "<width> <height> <opaque pixels>". The property
# is a list of cardinals: width, height, then width x height ARGB pixels, and the next image.
icon_images() {
    xprop -len 100000000 -notype -id "$KX_WIN" 32c _NET_WM_ICON |
        sed 's/^_NET_WM_ICON = //' | tr ',' '\n' |
        awk '{ value = $1 + 0 }
             left == 0 && width == "" { width = value; next }
             left == 0 && height == "" { height = value; left = width * height; opaque = 0
                                         if (left == 0) { print width, height, 0; width = ""; height = "" }
                                         next }
             { if (value >= 2147483648) opaque++   # alpha of 128 or more
               if (--left == 0) { print width, height, opaque; width = ""; height = "" } }'
}

kx_start_xvfb
kx_start_program "$exe" "$log"
kx_find_window

images=$(icon_images)
[ -n "$images" ] || kx_fail "the window has no _NET_WM_ICON"
sizes=$(awk '$1 != $2 { print "not square: " $1 "x" $2; exit } { print $1 }' <<<"$images" |
    sort -n | tr '\n' ' ')
[ "${sizes% }" = "$wanted" ] || kx_fail "_NET_WM_ICON holds the sizes '${sizes% }', not '$wanted'"
# The picture covers a third of the square at every size, and more at 16 pixels; an image with
# less than a fifth covered has lost it.
blank=$(awk '$3 < $1 * $2 / 5 { print $1 "x" $2 " with " $3 " opaque pixels" }' <<<"$images")
[ -z "$blank" ] || kx_fail "icon images without their picture: $blank"
echo "_NET_WM_ICON: $(awk '{ printf "%sx%s ", $1, $2 }' <<<"$images")"

class=$(xprop -id "$KX_WIN" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
startup=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$class" ] && [ "$class" = "$startup" ] ||
    kx_fail "the window's X class is '$class', the desktop entry's StartupWMClass '$startup'"

kx_key Escape
kx_wait_program_exit 20
echo "window icon test passed"
