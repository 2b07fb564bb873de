#!/usr/bin/env bash
# Makes docs/screenshot.png, the README's picture of the laboratory: the program from build/
# under a private X server, set up through its controls as a user would (three cargo weights,
# h = 50 cm, the big pulley, the rod weights moved out), then a fall of three seconds between
# START and STOP. Run ./run.sh or ./test.sh first to build it.
#
# Usage: scripts/screenshot.sh [kalvex executable, build/app/kalvex if not given]
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=SCRIPTDIR/../tests/smoke/x_session.sh
source tests/smoke/x_session.sh

readonly exe=${1:-build/app/kalvex}
readonly out=docs/screenshot.png

# The controls, in dialog units (x, y, width, height) as the dialog template places them.
readonly cargo20=(531 206 45 10)
readonly cargo40=(531 233 45 10)
readonly cargo60=(531 258 45 10)
readonly height=(541 140 40 14)
readonly big_pulley=(379 361 46 10)
readonly slider=(481 340 100 15)
readonly start=(531 94 50 14)
readonly stop=(531 110 50 14)

log=

cleanup() {
    local status=$?
    if [ "$status" -ne 0 ] && [ -s "$log" ]; then
        sed 's/^/  kalvex: /' "$log" >&2
    fi
    kx_cleanup
    rm -f "$log"
    exit "$status"
}
trap cleanup EXIT
# A signal ends the script through its EXIT trap, which cleans up.
trap 'exit 130' INT
trap 'exit 143' TERM

main() {
    [ -x "$exe" ] || kx_fail "no $exe: build it first with ./run.sh or ./test.sh"
    log=$(mktemp "${TMPDIR:-/tmp}/kalvex-screenshot.XXXXXX")
    kx_start_xvfb
    kx_start_program "$exe" "$log"
    kx_find_window
    kx_wait_still 20 "$KX_DIR/first.png"

    kx_click "${cargo20[@]}" 6
    kx_click "${cargo40[@]}" 6
    kx_click "${cargo60[@]}" 6
    kx_type_into "${height[@]}" 50
    kx_click "${big_pulley[@]}" 6
    kx_drag "${slider[@]}" 6 70
    kx_wait_still 20 "$KX_DIR/set-up.png"

    kx_click "${start[@]}"
    sleep 3
    kx_click "${stop[@]}"
    mkdir -p docs
    kx_wait_still 20 "$out"
    kx_key Escape
    kx_wait_program_exit 20
    echo "wrote $out"
}

main "$@"
