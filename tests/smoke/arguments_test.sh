#!/usr/bin/env bash
# The laboratory takes no command-line arguments, and lets none through to Qt: started with Qt's
# own options it shows the very dialog it shows without them, to the pixel. Were they let
# through, -reverse would mirror the dialog, -stylesheet would paint its controls red, and
# -platform offscreen would put the window where no screen shows it.
#
# Usage: arguments_test.sh <kalvex executable>
set -euo pipefail

exe=$1
# shellcheck source=SCRIPTDIR/x_session.sh
source "$(dirname "$0")/x_session.sh"

readonly log=$PWD/arguments-kalvex.log
readonly plain=$PWD/arguments-plain.png
readonly with_options=$PWD/arguments-with-options.png

kx_report_at_exit "$log" "$plain" "$with_options"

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
echo 'QWidget { background: red; color: yellow; }' >"$KX_DIR/red.qss"

shot_of_start "$plain"
shot_of_start "$with_options" -reverse -stylesheet "$KX_DIR/red.qss" -platform offscreen
differing=$(compare -metric AE "$plain" "$with_options" null: 2>&1 || true)
[ "$differing" = 0 ] || kx_fail "with Qt's options the dialog differs in $differing pixels"
echo "arguments test passed"
