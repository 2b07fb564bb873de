#!/usr/bin/env bash
# Runs that the real program could not keep are never dropped at its end, under a window manager:
# - the data folder unwritable (made so as root does it: immutable): Esc asks whether to save the
#   runs; Cancel keeps the laboratory open; Save... asks for a file, writes the runs there, and
#   the program ends with status 0;
# - the data folder unwritable, SIGTERM: nothing is asked; the runs go to the state folder under
#   a new name, one line on the standard error says where, and the status is 0;
# - a second laboratory that cannot reach the first (stopped with SIGSTOP) keeps its runs in
#   memory; SIGTERM saves them beside the first's journal, which stays as it was;
# - the data folder deleted while the laboratory runs: a later start brings that laboratory to
#   the front instead of keeping the folder too, and the laboratory makes the folder again.
# Screenshots of the question and the save dialog stay in the current folder.
#
# Usage: journal_end_test.sh <kalvex executable>
set -euo pipefail

exe=$1
# shellcheck source=SCRIPTDIR/x_session.sh
source "$(dirname "$0")/x_session.sh"

readonly log=$PWD/journal-end-kalvex.log
readonly second_log=$PWD/journal-end-second.log
readonly question_shot=$PWD/journal-end-question.png
readonly save_shot=$PWD/journal-end-save-dialog.png
readonly bound=20

# The controls, in dialog units (x, y, width, height) as the dialog template places them.
readonly cargo60=(531 258 45 10)
readonly start=(531 94 50 14)
readonly stop=(531 110 50 14)

readonly second_shot=$PWD/journal-end-second.png
kx_report_at_exit "$log" "$question_shot" "$save_shot" "$second_log" "$second_shot"
# The folders made unwritable must be writable again before the scratch folder goes.
locked=()
unlock_all() {
    local folder
    for folder in "${locked[@]}"; do
        chattr -i "$folder" 2>/dev/null || chmod u+w "$folder" 2>/dev/null || true
    done
    locked=()
}
trap 'status=$?; unlock_all; (exit "$status"); kx_report' EXIT

# lock_folder <folder>: no file can be made in it, also by root.
lock_folder() {
    if [ "$(id -u)" -eq 0 ]; then
        chattr +i "$1"
    else
        chmod a-w "$1"
    fi
    locked+=("$1")
    ! touch "$1/.probe" 2>/dev/null || kx_fail "$1 is still writable"
}

journal_window_visible() {
    xdotool search --onlyvisible --name "^${KX_JOURNAL_TITLE}\$" >/dev/null 2>&1
}

laboratory_active() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$KX_WIN" ]
}

# to_front: the journal's window, which a journal that is not kept shows at the start, out of the
# way and the laboratory's window active, as a person puts one aside and brings the other
# forward. A window manager keeps a window above the one that owns it, so the journal's is
# minimised rather than put behind.
to_front() {
    local journal
    for journal in $(xdotool search --onlyvisible --name "^${KX_JOURNAL_TITLE}\$" 2>/dev/null); do
        xdotool windowminimize --sync "$journal"
    done
    xdotool windowactivate --sync "$KX_WIN"
    kx_wait_until 10 "the laboratory's window active" laboratory_active
}

# start_laboratory <log> [journal]: the laboratory with its state and home folders in the scratch
# folder too, so that runs saved elsewhere never land among the user's own. With "journal", its
# journal's window is awaited (a journal not kept shows it) and put behind.
start_laboratory() {
    kx_env_prepare
    mkdir -p "$KX_DIR/state" "$KX_DIR/home"
    KX_ENV+=(XDG_STATE_HOME="$KX_DIR/state" HOME="$KX_DIR/home")
    "${KX_ENV[@]}" "$exe" >"$1" 2>&1 &
    KX_PID=$!
    kx_find_window
    if [ "${2:-}" = journal ]; then
        kx_wait_until 20 "the journal's window, which tells why it is not kept" \
            journal_window_visible
        to_front
    fi
}

# make_run: one run of what is ticked; the journal has it at STOP.
make_run() {
    kx_click "${start[@]}"
    sleep 0.3
    kx_click "${stop[@]}"
    sleep 0.3
}

runs_in() {
    kx_runs_in "$1"
}

question_visible() {
    kx_box_visible
}

save_dialog_visible() {
    xdotool search --onlyvisible --name "^Save the journal as\$" >/dev/null 2>&1
}

laboratory_stays() {
    sleep 1
    kill -0 "$KX_PID" 2>/dev/null || kx_fail "$1: the laboratory ended"
    kx_window_visible || kx_fail "$1: the laboratory's window went"
}

kx_start_xvfb
kx_start_window_manager
data=$KX_DIR/data/kalvex

echo "the data folder unwritable: Esc asks"
mkdir -p "$data"
chmod 700 "$data"
lock_folder "$data"
start_laboratory "$log" journal
kx_click "${cargo60[@]}" 6
make_run
make_run
kx_key Escape
kx_wait_until 20 "the question before closing" question_visible
sleep 0.5
import -window root "$question_shot"
xdotool windowfocus --sync "$KX_BOX" key Escape
laboratory_stays "Cancel"
kx_key Escape
kx_wait_until 20 "the question before closing" question_visible
xdotool windowfocus --sync "$KX_BOX" key Return
kx_wait_until 20 "the save dialog" save_dialog_visible
sleep 0.5
import -window root "$save_shot"
xdotool type --delay 20 "$KX_DIR/saved.csv"
xdotool key Return
kx_wait_program_exit "$bound"
[ "$(runs_in "$KX_DIR/saved.csv")" -eq 2 ] ||
    kx_fail "the file saved at the end holds $(runs_in "$KX_DIR/saved.csv") runs, not 2"
echo "saved at the end: $KX_DIR/saved.csv with 2 runs"

echo "the data folder unwritable: SIGTERM saves the runs in the state folder"
start_laboratory "$log" journal
kx_click "${cargo60[@]}" 6
make_run
kill -TERM "$KX_PID"
kx_wait_program_exit "$bound"
said=$(grep '^kalvex: ' "$log" || true)
echo "said: $said"
[ "$(wc -l <<<"$said")" -eq 1 ] || kx_fail "not one line on the standard error: $said"
saved=$(ls "$KX_DIR"/state/kalvex/journal-unsaved-*.csv)
[[ "$said" == *"its 1 run was saved to $saved" ]] || kx_fail "the line does not name $saved"
[ "$(runs_in "$saved")" -eq 1 ] || kx_fail "$saved holds $(runs_in "$saved") runs, not 1"
unlock_all

echo "a second laboratory that cannot reach the first: SIGTERM saves its runs beside the journal"
start_laboratory "$log"
first=$KX_PID
kx_click "${cargo60[@]}" 6
make_run
kx_wait_until 10 "the run in the first's journal" kx_journal_has 1
kept_before=$(cat "$data/journal.csv")
# Out of the way first: a stopped program's window is never painted again.
xdotool windowminimize --sync "$KX_WIN"
kill -STOP "$first"
KX_OTHER_PIDS+=("$first")
kx_env_prepare
KX_ENV+=(XDG_STATE_HOME="$KX_DIR/state" HOME="$KX_DIR/home")
"${KX_ENV[@]}" "$exe" >"$second_log" 2>&1 &
KX_PID=$!
# Its laboratory's window: both conditions (xdotool takes either by default, and the journal's
# window of that process would do).
second_window_visible() {
    KX_WIN=$(xdotool search --all --onlyvisible --pid "$KX_PID" --name "^${KX_TITLE}\$" \
        2>/dev/null | head -n 1)
    [ -n "$KX_WIN" ]
}
kx_wait_until 30 "the second laboratory's window" second_window_visible
kx_read_geometry
kx_wait_until 20 "the second laboratory's journal window" journal_window_visible
to_front
kx_click "${cargo60[@]}" 6
make_run
make_run
import -window root "$second_shot"
kill -TERM "$KX_PID"
kx_wait_program_exit "$bound"
saved=$(ls "$data"/journal-unsaved-*.csv) ||
    kx_fail "the second laboratory saved nothing beside the journal; it said: $(cat "$second_log")"
grep -q "^kalvex: .*its 2 runs were saved to $saved\$" "$second_log" ||
    kx_fail "the second laboratory did not say where: $(cat "$second_log")"
[ "$(runs_in "$saved")" -eq 2 ] || kx_fail "$saved holds $(runs_in "$saved") runs, not 2"
[ "$(cat "$data/journal.csv")" = "$kept_before" ] || kx_fail "the first's journal changed"
kill -CONT "$first"
KX_PID=$first
kill -TERM "$KX_PID"
kx_wait_program_exit "$bound"
KX_OTHER_PIDS=()

echo "the data folder deleted while the laboratory runs: a later start brings it to the front"
start_laboratory "$log"
kx_click "${cargo60[@]}" 6
make_run
rm -rf "$data"
status=0
timeout "$bound" "${KX_ENV[@]}" "$exe" >"$second_log" 2>&1 || status=$?
[ "$status" -eq 0 ] || kx_fail "the later start ended with status $status, not 0"
[ "$(xdotool search --onlyvisible --name "^${KX_TITLE}\$" | wc -l)" -eq 1 ] ||
    kx_fail "a second laboratory runs on the folder"
make_run
kx_wait_until 10 "the journal made again" test -f "$data/journal.csv"
kx_wait_until 10 "both runs in the journal made again" kx_journal_has 2
kill -TERM "$KX_PID"
kx_wait_program_exit "$bound"
echo "journal end test passed"
