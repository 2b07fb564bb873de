#!/usr/bin/env bash
# Makes the README's three pictures again from the program in build/: docs/screenshot.png, the
# laboratory after a fall; docs/journal.png, the lab journal's window after the runs of a lab;
# docs/report.png, the first page of the lab report saved from that journal. One private X
# server with a window manager, the program driven through its controls as a student would:
# 120 g on the big pulley over 50 cm, two runs at each of four distances R, STOP pressed a
# reaction's time after the cargo reached the marker, then one run without "New experiment",
# which the journal leaves out. Run ./run.sh or ./test.sh first to build the program.
#
# Usage: scripts/pictures.sh [kalvex executable, build/app/kalvex if not given]
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=SCRIPTDIR/../tests/smoke/x_session.sh
source tests/smoke/x_session.sh

readonly exe=${1:-build/app/kalvex}
# Room for the journal's window at its first size, 1180 x 900, within the margins it keeps.
readonly screen=1600x1100
readonly dpi=90  # of the report's page: an A4 page 744 pixels wide

# The controls, in dialog units (x, y, width, height) as the dialog template places them.
readonly cargo20=(531 206 45 10)
readonly cargo40=(531 233 45 10)
readonly cargo60=(531 258 45 10)
readonly height=(541 140 40 14)
readonly big_pulley=(379 361 46 10)
readonly slider=(481 340 100 15)
readonly start=(531 94 50 14)
readonly stop=(531 110 50 14)
readonly new_experiment=(517 76 64 14)

readonly mass=0.12        # kg, the three cargo weights
readonly pulley=0.04      # m, the big pulley's radius
readonly fall=0.5         # m, the marker's height
# Where the slider's thumb is let go, pixels from its left end, and the R that it gives.
readonly thumb_at=(20 60 100 140)
readonly radius_at=(0.07 0.13 0.19 0.25)
# The student's reactions, s, run by run.
readonly reactions=(0.06 0.1 0.04 0.08 0.05 0.12 0.07 0.03)

log=$(mktemp "${TMPDIR:-/tmp}/kalvex-pictures.XXXXXX")
kx_report_at_exit "$log"

# The model's time of the fall at R, s, from its numbers (model/Device.h): a = m g / (I / r² + m),
# I = 0.8 R² + 0.004, t = √(2h / a).
fall_time() {
    awk -v m="$mass" -v r="$pulley" -v h="$fall" -v R="$1" 'BEGIN {
        a = m * 9.8 / ((0.8 * R * R + 0.004) / (r * r) + m)
        printf "%.3f", sqrt(2 * h / a)
    }'
}

# run <seconds from START to STOP>: one run, kept in the journal. A click takes a while to reach
# the program, so STOP is sent as much earlier as START took.
run() {
    local before sent clicked
    before=$(kx_journal_runs)
    sent=$(date +%s.%N)
    kx_click "${start[@]}"
    clicked=$(date +%s.%N)
    sleep "$(awk -v t="$1" -v a="$sent" -v b="$clicked" \
        'BEGIN { s = t - (b - a); print (s > 0 ? s : 0) }')"
    kx_click "${stop[@]}"
    kx_wait_until 10 "run $((before + 1)) in the kept journal" kx_journal_has $((before + 1))
}

# The R of the journal's last run, as its file gives it: the column headed "R (m)" (the file's
# second line; its first names the format).
last_radius() {
    awk -F, 'NR == 2 { for (i = 1; i <= NF; ++i) if ($i == "R (m)") column = i }
             { last = $column } END { print last }' "$KX_JOURNAL"
}

KX_FOUND=
visible_window() {
    KX_FOUND=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$KX_FOUND" ]
}

pdf_complete() {
    pdfinfo "$1" >/dev/null 2>&1
}

make_runs() {
    kx_click "${cargo20[@]}" 6
    kx_click "${cargo40[@]}" 6
    kx_click "${cargo60[@]}" 6
    kx_type_into "${height[@]}" 50
    kx_click "${big_pulley[@]}" 6
    local from=6 i repeat n=0 seconds
    for i in "${!thumb_at[@]}"; do
        kx_drag "${slider[@]}" "$from" "${thumb_at[$i]}"
        from=${thumb_at[$i]}
        for repeat in 1 2; do
            kx_click "${new_experiment[@]}"
            seconds=$(awk -v t="$(fall_time "${radius_at[$i]}")" -v d="${reactions[$n]}" \
                'BEGIN { print t + d }')
            run "$seconds"
            [ "$(last_radius)" = "${radius_at[$i]}" ] || kx_fail \
                "the thumb let go at ${thumb_at[$i]} gave R = $(last_radius), not ${radius_at[$i]}"
            n=$((n + 1))
            if [ "$i" -eq 1 ] && [ "$repeat" -eq 1 ]; then
                kx_wait_still 20 docs/screenshot.png
                echo "wrote docs/screenshot.png"
            fi
        done
    done
    # The cargo goes on from where it stopped: a continued run.
    run 1
}

save_report() {
    local pdf=$KX_DIR/report.pdf
    xdotool windowactivate --sync "$1"
    xdotool key --clearmodifiers alt+r
    kx_wait_until 20 "the report's save dialog" visible_window 'Save the lab report as PDF'
    xdotool windowactivate --sync "$KX_FOUND"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$pdf"
    # Enter saves under the name typed, whether its completions are up or not.
    xdotool key Return
    kx_wait_until 60 "the lab report in $pdf" pdf_complete "$pdf"
    pdftoppm -png -r "$dpi" -f 1 -l 1 -singlefile "$pdf" "$KX_DIR/page"
    convert "$KX_DIR/page.png" -bordercolor '#b4b4b4' -border 1 docs/report.png
    echo "wrote docs/report.png"
}

main() {
    [ -x "$exe" ] || kx_fail "no $exe: build it first with ./run.sh or ./test.sh"
    kx_start_xvfb "$screen"
    kx_start_window_manager
    kx_start_program "$exe" "$log"
    kx_find_window
    make_runs
    kx_key ctrl+j
    kx_wait_until 20 "the lab journal's window" visible_window "$KX_JOURNAL_TITLE"
    local journal=$KX_FOUND
    # Its tables and plot are laid out on the event loop after the window shows.
    KX_WIN=$journal kx_wait_still 20 docs/journal.png
    echo "wrote docs/journal.png"
    save_report "$journal"
}

main "$@"
