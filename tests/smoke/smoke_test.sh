#!/usr/bin/env bash
# Smoke test of the real program in a real X server: the laboratory opens its window, draws the
# apparatus, lets the 60 g cargo fall between START and STOP under real mouse clicks, and ends
# with status 0 at once on Esc, with the run kept in its lab journal.
#
# Usage: smoke_test.sh <kalvex executable>. Screenshots and the program's output stay in the
# current folder.
set -euo pipefail

exe=$1
# shellcheck source=SCRIPTDIR/x_session.sh
source "$(dirname "$0")/x_session.sh"

readonly before=$PWD/smoke-before.png
readonly after=$PWD/smoke-after.png
readonly last=$PWD/smoke-last.png
readonly log=$PWD/smoke-kalvex.log

# The apparatus in the 882 x 640 client area: the axis at (W / 3, W / 5) with both pulley steps
# around it (radii 14 and 28); the 60 g cargo, 26 pixels wide, hangs centred on the thread from the
# small step at x = 308. Its inner columns hold its top and bottom edges and, at the start, the
# height marker's line; the thread and the turning rods cross them only in a few pixels a row.
readonly axis_x=294 axis_y=176
readonly cargo_x0=298 cargo_x1=318 edge_min=12

# The controls, in dialog units (x, y, width, height) as the dialog template places them.
readonly cargo60=(531 258 45 10)
readonly start=(531 94 50 14)
readonly stop=(531 110 50 14)

kx_report_at_exit "$log" "$before" "$after" "$last" "$log"

lowest_edge() {
    kx_lowest_pen_row "$1" "$cargo_x0" "$cargo_x1" "$edge_min"
}

shot_lowest_edge_below() {
    kx_shot "$last"
    [ "$(lowest_edge "$last")" -gt "$1" ]
}

axis_drawn() {
    kx_shot "$last"
    [ "$(kx_pen_count "$last" $((axis_x - 30)) $((axis_y - 30)) 61 61)" -ge 40 ]
}

rm -f "$before" "$after" "$last" "$log"
kx_start_xvfb
kx_start_program "$exe" "$log"
kx_find_window
if [ "$KX_WIN_W" -ne 882 ] || [ "$KX_WIN_H" -ne 640 ]; then
    kx_fail "window is ${KX_WIN_W} x ${KX_WIN_H}, not 882 x 640"
fi

kx_wait_until 20 "apparatus in the drawing pen's colour around the axis ($axis_x, $axis_y)" \
    axis_drawn
empty=$(lowest_edge "$last")

kx_click "${cargo60[@]}" 6
kx_wait_until 20 "60 g cargo below row $empty after its check box was clicked" \
    shot_lowest_edge_below "$empty"
cp "$last" "$before"
start_row=$(lowest_edge "$before")

# A run of about a second of wall time: some 100 steps, a fall of about 14 pixels.
kx_click "${start[@]}"
sleep 1
kx_click "${stop[@]}"
kx_wait_still 20 "$after"
end_row=$(lowest_edge "$after")
echo "lowest edge of the cargo: row $start_row before START, row $end_row after STOP"
[ "$end_row" -gt "$start_row" ] || kx_fail "the cargo did not move down"

kx_key Escape
kx_wait_program_exit 20
[ "$(kx_journal_runs)" -eq 1 ] || kx_fail "the journal kept $(kx_journal_runs) runs, not the 1 made"
echo "smoke test passed"
