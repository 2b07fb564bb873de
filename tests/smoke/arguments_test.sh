#!/usr/bin/env bash
# The laboratory takes one argument, a lab journal's file, and lets nothing through to Qt: any
# other call (two arguments, an empty one, one that looks like an option such as Qt's own
# -reverse) is refused with one line of usage on the standard error and status 2, before any
# window; and started with a journal whose name is one of Qt's options it shows the very dialog
# it shows without it, to the pixel. Were the argument let through, -reverse would mirror the
# dialog.
#
# Usage: arguments_test.sh <kalvex executable>
set -euo pipefail

exe=$1
# shellcheck source=SCRIPTDIR/x_session.sh
source "$(dirname "$0")/x_session.sh"

readonly log=$PWD/arguments-kalvex.log
readonly plain=$PWD/arguments-plain.png
readonly with_file=$PWD/arguments-with-file.png

kx_report_at_exit "$log" "$plain" "$with_file"

# refused <name> [argument...]: the call ends at once with status 2 and one line of usage.
refused() {
    local name=$1 status=0 err=$KX_DIR/refused.err out=$KX_DIR/refused.out
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY "$exe" "$@" >"$out" 2>"$err" || status=$?
    [ "$status" = 2 ] || kx_fail "$name: status $status instead of 2"
    [ ! -s "$out" ] || kx_fail "$name: the standard output holds $(cat "$out")"
    [ "$(wc -l <"$err")" = 1 ] && grep -q '^usage: kalvex \[FILE\]' "$err" ||
        kx_fail "$name: the standard error holds $(cat "$err")"
}

refused "two arguments" a b
refused "an empty argument" ""
refused "Qt's option" -reverse
refused "Qt's option with its value" -platform offscreen

# shot_of_start <png> [argument...]: the dialog as it first stands still, then Esc ends it.
shot_of_start() {
    local png=$1
    shift
    kx_start_program "$exe" "$log" "$@"
    kx_find_window
    kx_wait_still 20 "$png"
    kx_key Escape
    kx_wait_program_exit 20
}

kx_start_xvfb
# An empty journal of the program's, named as Qt's option.
printf 'kalvex lab journal,version 2\r\nrun,m (kg),r (m),R (m),h (m),t (s),light gate t (s),'\
'valid,reason,a (m/s^2),epsilon (rad/s^2),M (N*m),I (kg*m^2),I theory (kg*m^2),'\
'difference (%%),u(t) (s),u(h) (m),u(a) (m/s^2),u(epsilon) (rad/s^2),u(M) (N*m),u(I) (kg*m^2),'\
'note\r\n' >"$KX_DIR/-reverse"

shot_of_start "$plain"
(cd "$KX_DIR" && shot_of_start "$with_file" ./-reverse)
differing=$(compare -metric AE "$plain" "$with_file" null: 2>&1 || true)
[ "$differing" = 0 ] || kx_fail "with a journal named -reverse the dialog differs in $differing pixels"
echo "arguments test passed"
