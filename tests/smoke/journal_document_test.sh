#!/usr/bin/env bash
# The lab journal as a document, used as a student uses it under a window manager: a note typed
# on a run, the run deleted and brought back with its note by Ctrl+Z; the journal saved as a file
# of the student's, where the next run goes; a run stopped before the cargo reached the marker,
# marked "not reached" and left out, taken in with one key and that undone; the next start back
# on the student's file; and a later start with another journal's file, which the running
# laboratory opens.
#
# Usage: journal_document_test.sh <kalvex executable>
set -euo pipefail

exe=$1
# shellcheck source=SCRIPTDIR/x_session.sh
source "$(dirname "$0")/x_session.sh"

readonly log=$PWD/journal-document-kalvex.log
readonly shot=$PWD/journal-document.png
readonly restart_shot=$PWD/journal-document-restart.png
kx_report_at_exit "$log" "$shot" "$restart_shot"

# The controls, in dialog units (x, y, width, height) as the dialog template places them.
readonly cargo60=(531 258 45 10)
readonly start=(531 94 50 14)
readonly stop=(531 110 50 14)
readonly new_experiment=(517 76 64 14)
readonly height=(541 140 40 14)
# A point in the table of runs of the journal's window, at the window's first size, below the
# rows this test makes.
readonly table_below_rows=(300 250)

# The file the journal is on: the kept journal until it is saved as a file of the student's.
on=

runs_in() {
    kx_runs_in "$1"
}

has_runs() {
    [ "$(runs_in "$on")" -eq "$1" ]
}

# The last line of the journal's file holds the text.
last_run_has() {
    tail -n 1 "$on" | grep -qF -- "$1"
}

file_has() {
    grep -qF -- "$1" "$on"
}

file_lacks() {
    ! grep -qF -- "$1" "$on"
}

journal_window_named() {
    KX_JOURNAL_WIN=$(xdotool search --onlyvisible --name "^Lab journal - $1\$" 2>/dev/null |
        head -n 1)
    [ -n "$KX_JOURNAL_WIN" ]
}

no_window() {
    ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

# run <seconds>: "New experiment", START, and STOP after the seconds; the run reaches the file.
run() {
    local before
    before=$(runs_in "$on")
    xdotool windowactivate --sync "$KX_WIN"
    kx_click "${new_experiment[@]}"
    kx_click "${start[@]}"
    sleep "$1"
    kx_click "${stop[@]}"
    kx_wait_until 10 "run $((before + 1)) in $on" has_runs $((before + 1))
}

# in_journal <key>...: keys pressed in the journal's window.
in_journal() {
    xdotool windowactivate --sync "$KX_JOURNAL_WIN"
    xdotool key --clearmodifiers "$@"
}

# select_row <n>: row n (from 1) of the table of runs selected as by keys: a click in the table's
# empty part below its rows gives it the focus, Ctrl+Home goes to its first cell, Space selects
# its row and Down goes on.
# The rows' own place moves with the lines of the text above the table.
select_row() {
    xdotool windowactivate --sync "$KX_JOURNAL_WIN"
    xdotool mousemove --window "$KX_JOURNAL_WIN" "${table_below_rows[@]}" click 1
    xdotool key --clearmodifiers ctrl+Home space
    local i
    for ((i = 1; i < $1; ++i)); do
        xdotool key Down
    done
}

kx_start_xvfb
kx_start_window_manager
kx_start_program "$exe" "$log"
on=$KX_JOURNAL
kx_find_window
# 60 g and h = 1 cm: the cargo reaches the marker after 0.73 s.
kx_click "${cargo60[@]}" 6
kx_type_into "${height[@]}" 1
run 1.2
run 1.2
kx_key ctrl+j
kx_wait_until 20 "the journal's window on the kept journal" journal_window_named 'kept journal'

# A note on run 1, typed into its cell; the run deleted and brought back with it.
select_row 1
in_journal End
xdotool type --delay 20 'by eye'
xdotool key Return
kx_wait_until 10 "the note in the kept journal" file_has 'by eye'
select_row 1
in_journal Delete
kx_wait_until 10 "run 1 deleted from the kept journal" has_runs 1
file_lacks 'by eye' || kx_fail "the note is still in the kept journal"
in_journal ctrl+z
kx_wait_until 10 "run 1 back in the kept journal" has_runs 2
kx_wait_until 10 "its note back with it" file_has 'by eye'
echo "Delete, then Ctrl+Z brought the run back with its note"

# Saved as a file of the student's: the next run is written there, and not to the kept journal.
mine=$KX_DIR/mine.kalvex.csv
in_journal ctrl+s
kx_wait_until 20 "the dialog to save the journal" eval \
    'xdotool search --onlyvisible --name "^Save the journal as\$" >/dev/null 2>&1'
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$mine"
xdotool key Return
kx_wait_until 10 "the dialog closed" no_window 'Save the journal as'
on=$mine
kx_wait_until 10 "the journal's window on mine.kalvex.csv" journal_window_named 'mine.kalvex.csv'
run 1.2
[ "$(runs_in "$KX_JOURNAL")" -eq 0 ] || kx_fail "the kept journal still holds runs"
echo "saved as mine.kalvex.csv, which the next run went to"

# STOP before the cargo reached the marker.
run 0.1
kx_wait_until 10 "run 4 marked not reached" last_run_has ',not reached,no,not reached,'
select_row 4
in_journal alt+k
kx_wait_until 10 "run 4 taken in" last_run_has ',not reached,yes,,'
in_journal ctrl+z
kx_wait_until 10 "taking it in undone" last_run_has ',not reached,no,not reached,'
sleep 0.5
import -window root "$shot"
echo "a run stopped early was left out, taken in and that undone"

# The next start comes back to the student's file.
xdotool windowactivate --sync "$KX_WIN"
kx_key Escape
kx_wait_program_exit 20
kx_start_program "$exe" "$log"
kx_find_window
kx_key ctrl+j
kx_wait_until 20 "the journal's window back on mine.kalvex.csv" journal_window_named \
    'mine.kalvex.csv'
sleep 0.5
import -window root "$restart_shot"
echo "the next start came back to mine.kalvex.csv"

# A later start with another journal's file hands it to the running laboratory, and ends.
other=$KX_DIR/other.kalvex.csv
# Its lines up to its first run: the format's, the student's, the headings and that run.
sed '/^[0-9]/q' "$mine" >"$other"
"${KX_ENV[@]}" "$exe" "$other" >>"$log" 2>&1 || kx_fail "the later start ended with status $?"
kx_wait_until 20 "the journal's window on other.kalvex.csv" journal_window_named 'other.kalvex.csv'
on=$other
run 1.2
[ "$(runs_in "$mine")" -eq 4 ] || kx_fail "mine.kalvex.csv changed after another was opened"
echo "a later start handed other.kalvex.csv over"
echo "journal document test passed"
