#!/usr/bin/env bash
# The laboratory ends when its display goes away during a run, instead of running on without a
# window: once when the X server dies, once when another client destroys the laboratory's
# window. Either way the program ends within the bound with status 1, as Qt's own for a broken
# connection (a sanitizer's report at exit would change it), and says why in one line; the time
# it took is printed. And its twin: windows that Qt makes and destroys itself, such as the tool
# tip of a pointer resting on the picture, end nothing.
#
# Usage: display_loss_test.sh <kalvex executable> <kalvex_destroy_window executable>
set -euo pipefail

exe=$1
destroy_window=$2
# shellcheck source=SCRIPTDIR/x_session.sh
source "$(dirname "$0")/x_session.sh"

readonly log=$PWD/display-loss-kalvex.log
# The bound catches a program that does not end at all; the time it takes is only reported.
readonly bound=10

# The controls, in dialog units (x, y, width, height) as the dialog template places them.
readonly cargo60=(531 258 45 10)
readonly start=(531 94 50 14)

kx_report_at_exit "$log"

# start_a_run [with-window-manager]
start_a_run() {
    kx_start_xvfb
    if [ "${1:-}" = with-window-manager ]; then
        kx_start_window_manager
    fi
    kx_start_program "$exe" "$log"
    kx_find_window
    kx_click "${cargo60[@]}" 6
    kx_click "${start[@]}"
    # Frames of the run are being drawn.
    sleep 0.5
}

now_ms() {
    date +%s%3N
}

# expect_end <what was done> <the line the program must print>: the program ends with status 1
# within the bound and has printed the line.
expect_end() {
    local started ended
    started=$(now_ms)
    kx_wait_program_end "$bound"
    ended=$(now_ms)
    [ "$KX_STATUS" -eq 1 ] || kx_fail "$1: the program ended with status $KX_STATUS, not 1"
    grep -q -F -- "$2" "$log" || kx_fail "$1: the program did not say \"$2\""
    echo "$1: ended with status $KX_STATUS after $((ended - started)) ms"
}

start_a_run
kill "$KX_XVFB_PID"
wait "$KX_XVFB_PID" || true
KX_XVFB_PID=
expect_end "X server killed during a run" "The X11 connection broke"
kx_cleanup

# The tool tip's background, Qt's ToolTipBase, as ImageMagick writes it.
readonly tip_hex='#FFFFDC'

# Under the pointer's rest on the picture, where Qt puts the tip.
tip_shown() {
    import -window root -crop "800x120+$KX_WIN_X+$((KX_WIN_Y + 280))" "$KX_DIR/tip.png"
    [ "$(convert "$KX_DIR/tip.png" -depth 8 txt:- | grep -c -i "$tip_hex" || true)" -gt 100 ]
}

tip_gone() {
    ! tip_shown
}

# rest_on_picture <seconds>: the pointer comes to the picture and rests there, as a person's
# does; the tool tip comes, and goes when the pointer leaves.
rest_on_picture() {
    xdotool mousemove --sync $((KX_WIN_X + 200)) $((KX_WIN_Y + 300))
    xdotool mousemove --sync $((KX_WIN_X + 210)) $((KX_WIN_Y + 310))
    kx_wait_until 10 "tool tip of the picture" tip_shown
    sleep "$1"
    xdotool mousemove --sync 1 1
    kx_wait_until 10 "tool tip gone" tip_gone
}

# Qt shows tool tips in the active window, which a window manager makes it.
start_a_run with-window-manager
for rest in 0.5 1 3; do
    rest_on_picture "$rest"
done
kill -0 "$KX_PID" || kx_fail "the program ended while the pointer rested on the picture"
"$destroy_window" "$KX_WIN"
expect_end "window destroyed by another client during a run" \
    "the window \"$KX_TITLE\" was destroyed by another program"
echo "display loss test passed"
