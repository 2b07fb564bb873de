#!/usr/bin/env bash
# A second start of the laboratory on the same data folder brings the running one to the front
# and ends with status 0, and no run is lost:
# - two starts within milliseconds: one laboratory stays, the other start ends; runs are kept;
# - the laboratory under another program's window comes to the front;
# - while it shows a message box, the box comes to the front;
# - the first killed with SIGKILL: the next start brings its runs back, keeps new ones, and is
#   the one that a later start brings to the front.
# Under a window manager, which decides what is in front. The time each second start took is
# printed.
#
# Usage: second_start_test.sh <kalvex executable>
set -euo pipefail

exe=$1
# shellcheck source=SCRIPTDIR/x_session.sh
source "$(dirname "$0")/x_session.sh"

readonly log=$PWD/second-start-kalvex.log
readonly second_log=$PWD/second-start-second.log
readonly shot=$PWD/second-start.png
# A second start that finds the first alive ends in milliseconds; the bound catches one that
# does not end at all (a sanitizer build is slower).
readonly bound=20

# The controls, in dialog units (x, y, width, height) as the dialog template places them.
readonly cargo60=(531 258 45 10)
readonly height=(541 140 40 14)

kx_report_at_exit "$log" "$second_log" "$shot"

now_ms() {
    date +%s%3N
}

laboratory_windows() {
    xdotool search --onlyvisible --name "^${KX_TITLE}\$" 2>/dev/null | wc -l
}

# second_start <situation>: starts the laboratory again on the same data folder; it must end
# with status 0 within the bound, its window never shown.
second_start() {
    local started status=0
    started=$(now_ms)
    timeout "$bound" "${KX_ENV[@]}" "$exe" >"$second_log" 2>&1 || status=$?
    [ "$status" -eq 0 ] || kx_fail "$1: the second start ended with status $status, not 0"
    [ ! -s "$second_log" ] || kx_fail "$1: the second start said: $(cat "$second_log")"
    echo "$1: the second start ended with status 0 after $(($(now_ms) - started)) ms"
}

active_is() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

covers_of_others() {
    xdotool search --onlyvisible --class '^Xmessage$' 2>/dev/null
}

# cover_window: another program's window over the laboratory, and in front; the one before it
# goes.
cover_window() {
    local cover
    if [ "${#KX_OTHER_PIDS[@]}" -gt 0 ]; then
        kx_end_process "${KX_OTHER_PIDS[-1]}"
        KX_OTHER_PIDS=()
    fi
    xmessage -geometry 1000x800+100+80 "another program" 2>/dev/null &
    KX_OTHER_PIDS+=($!)
    kx_wait_until 10 "another program's window" eval '[ -n "$(covers_of_others)" ]'
    cover=$(covers_of_others | head -n 1)
    kx_wait_until 10 "another program's window in front" active_is "$cover"
}

kx_start_xvfb
kx_start_window_manager
kx_env_prepare

# Two starts within milliseconds: whichever took the data folder first stays.
"${KX_ENV[@]}" "$exe" >"$log" 2>&1 &
first=$!
"${KX_ENV[@]}" "$exe" >"$second_log" 2>&1 &
second=$!
deadline=$((SECONDS + bound))
while kill -0 "$first" 2>/dev/null && kill -0 "$second" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || kx_fail "both starts still run after $bound s"
    sleep 0.05
done
if kill -0 "$first" 2>/dev/null; then
    KX_PID=$first
    ended=$second
else
    KX_PID=$second
    ended=$first
fi
status=0
wait "$ended" || status=$?
[ "$status" -eq 0 ] || kx_fail "of two starts at once, one ended with status $status, not 0"
kx_find_window
sleep 1
[ "$(laboratory_windows)" -eq 1 ] || kx_fail "$(laboratory_windows) laboratories, not one"
echo "two starts at once: one laboratory, the other start ended with status 0"
kx_click "${cargo60[@]}" 6
kx_make_run

cover_window
second_start "under another window"
kx_wait_until 10 "the laboratory in front" active_is "$KX_WIN"

kx_type_into "${height[@]}" 151
kx_wait_until 20 "the refusal's message box" kx_box_visible
cover_window
second_start "with a message box open"
kx_wait_until 10 "the message box in front" active_is "$KX_BOX"
import -window root "$shot"
# The field's update and its change each refuse the number: a box for each.
answer_boxes() {
    while kx_box_visible; do
        xdotool key Return
        sleep 0.3
    done
}
kx_wait_until 10 "the message boxes answered" answer_boxes
kx_type_into "${height[@]}" 50
kx_make_run
[ "$(laboratory_windows)" -eq 1 ] || kx_fail "$(laboratory_windows) laboratories, not one"

kill -KILL "$KX_PID"
wait "$KX_PID" || true
KX_PID=
kx_start_program "$exe" "$log"
kx_find_window
[ "$(kx_journal_runs)" -eq 2 ] || kx_fail "after the kill the journal holds $(kx_journal_runs) runs"
kx_click "${cargo60[@]}" 6
kx_make_run
last_run=$(tail -n 1 "$KX_JOURNAL" | cut -d , -f 1)
[ "$last_run" = 3 ] || kx_fail "the run after the kill is number $last_run, not 3"
cover_window
second_start "after the first was killed"
kx_wait_until 10 "the new laboratory in front" active_is "$KX_WIN"
kill -TERM "$KX_PID"
kx_wait_program_exit 10
[ "$(kx_journal_runs)" -eq 3 ] || kx_fail "the journal holds $(kx_journal_runs) runs, not 3"
echo "second start test passed"
