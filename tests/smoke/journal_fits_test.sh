#!/usr/bin/env bash
# The lab journal's window fits the screen the laboratory is on, frame and all, so that every
# button can be reached: on a 1366 x 768 laptop screen, and at scale 2 on a 2560 x 1600 one,
# under a window manager that decorates and places windows as a desktop does.
#
# Usage: journal_fits_test.sh <kalvex executable>
set -euo pipefail

exe=$1
# shellcheck source=SCRIPTDIR/x_session.sh
source "$(dirname "$0")/x_session.sh"

readonly log=$PWD/journal-fits-kalvex.log
readonly shot=$PWD/journal-fits.png
kx_report_at_exit "$log" "$shot"

journal_window() {
    KX_QUESTION=$(xdotool search --onlyvisible --name "^${KX_JOURNAL_TITLE}\$" 2>/dev/null | head -n 1)
    [ -n "$KX_QUESTION" ]
}

# frame_within <window> <width> <height>: the window's frame, as the window manager drew it,
# lies on the screen.
frame_within() {
    local info x y w h
    info=$(xwininfo -frame -id "$1")
    x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/^ *Width: *//p' <<<"$info")
    h=$(sed -n 's/^ *Height: *//p' <<<"$info")
    echo "journal window frame ${w} x ${h} at (${x}, ${y}) on ${2} x ${3}"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$2" ] && [ $((y + h)) -le "$3" ]
}

# check <width> <height> <scale>
check() {
    kx_start_xvfb "${1}x${2}"
    kx_start_window_manager
    QT_SCALE_FACTOR=$3 kx_start_program "$exe" "$log"
    kx_find_window
    kx_key ctrl+j
    kx_wait_until 20 "the lab journal's window" journal_window
    sleep 0.5
    import -window root "$shot"
    frame_within "$KX_QUESTION" "$1" "$2" || kx_fail "the journal does not fit ${1} x ${2} at scale $3"
    kx_cleanup
}

check 1366 768 1
check 2560 1600 2
echo "journal fits test passed"
