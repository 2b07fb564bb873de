#!/usr/bin/env bash
# Uncovering the laboratory's window repaints what was covered, as the classic window system's
# paint does, instead of showing the stored picture again. Under a window manager: h typed and
# the slider moved leave traces in the pale erase colour; another window then lies over the whole
# dialog and goes away. The traces must be gone, and the picture must be the one that a whole
# repaint draws (minimising and restoring the window makes one).
#
# Usage: expose_test.sh <kalvex executable>
set -euo pipefail

exe=$1
# shellcheck source=SCRIPTDIR/x_session.sh
source "$(dirname "$0")/x_session.sh"

readonly log=$PWD/expose-kalvex.log
readonly cover_log=$PWD/expose-cover.log
readonly traced=$PWD/expose-traced.png
readonly uncovered=$PWD/expose-uncovered.png
readonly repainted=$PWD/expose-repainted.png
# The pale erase pen, RGB(230, 230, 230), in ImageMagick's text format, and the picture's part of
# the client area, left of the controls (whose anti-aliased texts have that colour here and there).
readonly pale_hex='#E6E6E6'
readonly picture_width=560

# The controls, in dialog units (x, y, width, height) as the dialog template places them.
readonly height=(541 140 40 14)
readonly slider=(481 340 100 15)


kx_report_at_exit "$log" "$traced" "$uncovered" "$repainted"

pale_count() {
    convert "$1" -crop "${picture_width}x${KX_WIN_H}+0+0" +repage -depth 8 txt:- |
        grep -c -i "$pale_hex" || true
}

other_window() {
    cover_win=$(xdotool search --onlyvisible --name "^${KX_TITLE}\$" 2>/dev/null |
        grep -v -x "$KX_WIN" | head -n 1)
    [ -n "$cover_win" ]
}

kx_start_xvfb
kx_start_window_manager
kx_start_program "$exe" "$log"
kx_find_window
kx_wait_still 20 "$traced"

kx_type_into "${height[@]}" 50
kx_drag "${slider[@]}" 6 70
kx_wait_still 20 "$traced"
traces=$(pale_count "$traced")
[ "$traces" -gt 0 ] || kx_fail "typing h and moving the slider left no traces to clear"

# A second laboratory is the other window; it is laid over the whole of the first one. It keeps
# a data folder of its own: on the same one, it would bring the first to the front and end.
"${KX_ENV[@]}" XDG_DATA_HOME="$KX_DIR/cover-data" "$exe" >"$cover_log" 2>&1 &
KX_OTHER_PIDS=($!)
kx_wait_until 30 "a second window to lay over the first" other_window
xdotool windowmove --sync "$cover_win" "$KX_WIN_X" "$KX_WIN_Y"
xdotool windowraise "$cover_win"
sleep 0.5
kx_end_process "${KX_OTHER_PIDS[0]}"
KX_OTHER_PIDS=()
kx_wait_still 20 "$uncovered"

left=$(pale_count "$uncovered")
[ "$left" -eq 0 ] || kx_fail "$left of the $traces trace pixels are still there once uncovered"

xdotool windowminimize --sync "$KX_WIN"
xdotool windowactivate --sync "$KX_WIN" 2>/dev/null
kx_wait_still 20 "$repainted"
differing=$(compare -metric AE "$uncovered" "$repainted" null: 2>&1 || true)
[ "$differing" = 0 ] || kx_fail "the uncovered picture differs from a whole repaint in $differing pixels"
echo "$traces trace pixels before covering, none after; the picture equals a whole repaint"

kx_key Escape
kx_wait_program_exit 20
echo "expose test passed"
