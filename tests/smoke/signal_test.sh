#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the real program as its close box does, and its lab journal is
# kept: five runs, SIGTERM, and the next start has the five back (its sixth run is number 6);
# each signal during a run, and while a message box is open inside a handler, ends the program
# with status 0, nothing asked. The bound catches a program that does not end at all; the time
# each end took is printed. And the twin: a signal that was ignored when the program started
# (nohup's SIGHUP, SIGINT as a script's background job has it) leaves it running.
#
# Usage: signal_test.sh <kalvex executable>. A screenshot of the restarted journal and the
# program's output stay in the current folder.
set -euo pipefail

exe=$1
# shellcheck source=SCRIPTDIR/x_session.sh
source "$(dirname "$0")/x_session.sh"

readonly log=$PWD/signal-kalvex.log
readonly journal_shot=$PWD/signal-restarted-journal.png
readonly bound=10

# The controls, in dialog units (x, y, width, height) as the dialog template places them.
readonly cargo60=(531 258 45 10)
readonly start=(531 94 50 14)
readonly height=(541 140 40 14)

kx_report_at_exit "$log" "$journal_shot"

now_ms() {
    date +%s%3N
}

journal_window_visible() {
    xdotool search --onlyvisible --name "^${KX_JOURNAL_TITLE}\$" >/dev/null 2>&1
}

start_laboratory() {
    kx_start_program "$exe" "$log"
    kx_find_window
}

# make_runs <count>: runs of what is ticked, each kept in the journal.
make_runs() {
    local i
    for ((i = 0; i < $1; ++i)); do
        kx_make_run
    done
}

# end_by <signal> <situation>: the program ends with status 0 within the bound.
end_by() {
    local started ended
    started=$(now_ms)
    kill -"$1" "$KX_PID"
    kx_wait_program_end "$bound"
    ended=$(now_ms)
    [ "$KX_STATUS" -eq 0 ] || kx_fail "$2: SIG$1 ended the program with status $KX_STATUS, not 0"
    echo "$2: SIG$1 ended the program with status 0 after $((ended - started)) ms"
}

rm -f "$log" "$journal_shot"
kx_start_xvfb

start_laboratory
kx_click "${cargo60[@]}" 6
make_runs 5
end_by TERM "after five runs"
[ "$(kx_journal_runs)" -eq 5 ] || kx_fail "the journal kept $(kx_journal_runs) runs, not 5"

start_laboratory
kx_click "${cargo60[@]}" 6
make_runs 1
last_run=$(tail -n 1 "$KX_JOURNAL" | cut -d , -f 1)
[ "$last_run" = 6 ] || kx_fail "the run after the restart is number $last_run, not 6"
kx_key ctrl+j
kx_wait_until 20 "the journal's window" journal_window_visible
sleep 0.5
import -window root "$journal_shot"
end_by TERM "with the journal's window open"

for signal in TERM INT HUP; do
    start_laboratory
    kx_click "${cargo60[@]}" 6
    kx_click "${start[@]}"
    sleep 0.5
    end_by "$signal" "during a run"

    start_laboratory
    kx_type_into "${height[@]}" 151
    kx_wait_until 20 "the refusal's message box" kx_box_visible
    end_by "$signal" "while a message box is open"
done
# A person's rest, for a program that would end at the signal: it takes milliseconds (above).
readonly still_running_after=2

# ignored_by <signal> <starter> [starter's arguments]: the laboratory started through the starter,
# which ignores the signal; the signal leaves it running, and SIGTERM still ends it.
ignored_by() {
    local signal=$1
    shift
    kx_start_program "$1" "$log" "${@:2}" "$exe"
    kx_find_window
    kill -"$signal" "$KX_PID"
    sleep "$still_running_after"
    kill -0 "$KX_PID" 2>/dev/null ||
        kx_fail "SIG$signal, ignored by $1 at the start, ended the program"
    kx_window_visible || kx_fail "SIG$signal, ignored by $1 at the start, took the window away"
    echo "SIG$signal ignored by $1: the program still runs after $still_running_after s"
    end_by TERM "after SIG$signal that $1 ignored"
}

ignored_by HUP nohup
ignored_by INT env --ignore-signal=INT
[ "$(kx_journal_runs)" -eq 6 ] || kx_fail "the journal holds $(kx_journal_runs) runs, not the 6 made"
echo "signal test passed"
