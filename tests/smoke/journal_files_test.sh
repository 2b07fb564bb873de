#!/usr/bin/env bash
# The real program with hostile files where it keeps its lab journal:
# - a named pipe as the kept journal.csv: the window appears, the pipe is set aside unread, and
#   SIGTERM ends the program (a blocking open once kept the window from ever appearing, beyond
#   the reach of any signal);
# - a kept journal whose field is markup that loads an image from a named pipe: the file is
#   refused and set aside, the window appears and says so, SIGTERM ends the program (Qt's guess
#   at rich text once loaded that image at the start and hung the program for good);
# - a file size limit (ulimit -f) smaller than the kept journal: a run's write fails with "File
#   too large" instead of SIGXFSZ ending the program (status 153) and the run with it; the kept
#   journal stays as it was, and the program ends with status 0.
#
# Usage: journal_files_test.sh <kalvex executable>. Screenshots of the journal's window and the
# program's output stay in the current folder.
set -euo pipefail

exe=$1
# shellcheck source=SCRIPTDIR/x_session.sh
source "$(dirname "$0")/x_session.sh"

readonly log=$PWD/journal-files-kalvex.log
readonly pipe_shot=$PWD/journal-files-pipe.png
readonly markup_shot=$PWD/journal-files-markup.png
readonly limit_shot=$PWD/journal-files-limit.png
readonly bound=20
# The kept journal's runs, and the limit on a file's size below its size (KB).
readonly kept_runs=200
readonly limit_kb=8

# The controls, in dialog units (x, y, width, height) as the dialog template places them.
readonly cargo60=(531 258 45 10)
readonly start=(531 94 50 14)
readonly stop=(531 110 50 14)

kx_report_at_exit "$log" "$pipe_shot" "$markup_shot" "$limit_shot"

journal_window_visible() {
    xdotool search --onlyvisible --name "^${KX_JOURNAL_TITLE}\$" >/dev/null 2>&1
}

# end_by_term <situation>: SIGTERM ends the program with status 0 within the bound.
end_by_term() {
    kill -TERM "$KX_PID"
    kx_wait_program_end "$bound"
    [ "$KX_STATUS" -eq 0 ] || kx_fail "$1: the program ended with status $KX_STATUS, not 0"
    echo "$1: SIGTERM ended the program with status 0"
}

# A journal as the program keeps it, of runs that do not count, with a note each.
write_journal() {
    local i
    printf 'kalvex lab journal,version 1\r\n'
    printf 'run,m (kg),r (m),R (m),h (m),t (s),light gate t (s),valid,reason,a (m/s^2),'
    printf 'epsilon (rad/s^2),M (N*m),I (kg*m^2),I theory (kg*m^2),difference (%%),note\r\n'
    for ((i = 1; i <= kept_runs; ++i)); do
        printf '%d,0.06,0.02,0.05,1,2.5,,no,continued run,,,,,,,kept before the limit\r\n' "$i"
    done
}

rm -f "$log" "$pipe_shot" "$markup_shot" "$limit_shot"
kx_start_xvfb

# A named pipe in the journal's place.
kx_env_prepare
mkdir -p -m 700 "$(dirname "$KX_JOURNAL")"
mkfifo -m 600 "$KX_JOURNAL"
kx_start_program "$exe" "$log"
kx_find_window
kx_wait_until "$bound" "the journal's window, which says what became of the pipe" \
    journal_window_visible
sleep 0.5
import -window root "$pipe_shot"
aside=$(find "$(dirname "$KX_JOURNAL")" -name 'journal-unreadable-*' -type p)
[ -n "$aside" ] || kx_fail "the named pipe was not set aside"
echo "the named pipe was set aside as $(basename "$aside")"
end_by_term "with a named pipe as the kept journal"
rm -f "$KX_JOURNAL" "$aside"

# Markup in a field of the kept journal, whose image is a named pipe that nobody writes.
mkfifo -m 600 "$KX_DIR/image"
{
    printf 'kalvex lab journal,version 1\r\n'
    write_journal | sed -n 2p
    printf '<img src=%s>,0.06,0.02,0.05,1,2.5,,no,continued run,,,,,,,\r\n' "$KX_DIR/image"
} >"$KX_JOURNAL"
kx_start_program "$exe" "$log"
kx_find_window
kx_wait_until "$bound" "the journal's window, which says why the journal was refused" \
    journal_window_visible
sleep 0.5
import -window root "$markup_shot"
aside=$(find "$(dirname "$KX_JOURNAL")" -name 'journal-unreadable-*' -type f)
[ -n "$aside" ] || kx_fail "the journal with markup was not set aside"
echo "the journal with markup was refused and set aside as $(basename "$aside")"
end_by_term "with markup in the kept journal"
rm -f "$KX_JOURNAL" "$aside" "$KX_DIR/image"

# A file size limit below the kept journal's size.
write_journal >"$KX_JOURNAL"
cp "$KX_JOURNAL" "$KX_DIR/kept.csv"
[ "$(stat -c %s "$KX_JOURNAL")" -gt $((limit_kb * 1024)) ] ||
    kx_fail "the kept journal is no larger than the limit"
(
    ulimit -f "$limit_kb"
    exec "${KX_ENV[@]}" "$exe"
) >"$log" 2>&1 &
KX_PID=$!
kx_find_window
kx_click "${cargo60[@]}" 6
kx_click "${start[@]}"
sleep 0.2
kx_click "${stop[@]}"
kx_wait_until "$bound" "the journal's window, which says the write failed" journal_window_visible
sleep 0.5
import -window root "$limit_shot"
kill -0 "$KX_PID" 2>/dev/null || kx_fail "the program ended at the write past the limit"
cmp -s "$KX_JOURNAL" "$KX_DIR/kept.csv" || kx_fail "the kept journal changed"
end_by_term "after a write past the file size limit"
cmp -s "$KX_JOURNAL" "$KX_DIR/kept.csv" || kx_fail "the kept journal changed at the end"
echo "journal files test passed"
