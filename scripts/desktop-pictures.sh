#!/usr/bin/env bash
# Makes the README's pictures of the laboratory on different desktops, in docs/desktop/: the main
# dialog and the lab journal in a light and in a dark theme, at scales 1, 1.25, 1.5 and 2, and
# the journal on a 1366 x 768 laptop screen, each under a window manager as a desktop shows them.
# The dark theme is qt6ct's "darker" colour scheme (apt-get install qt6ct). Run ./run.sh or
# ./test.sh first to build the program.
#
# Usage: scripts/desktop-pictures.sh [kalvex executable, build/app/kalvex if not given]
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=SCRIPTDIR/../tests/smoke/x_session.sh
source tests/smoke/x_session.sh

readonly exe=${1:-build/app/kalvex}
readonly out=docs/desktop
readonly qt6ct_plugin=/usr/lib/x86_64-linux-gnu/qt6/plugins/platformthemes/libqt6ct.so
readonly dark_scheme=/usr/share/qt6ct/colors/darker.conf

# The controls, in dialog units (x, y, width, height) as the dialog template places them.
readonly cargo40=(531 233 45 10)
readonly cargo60=(531 258 45 10)
readonly height=(541 140 40 14)
readonly start=(531 94 50 14)
readonly stop=(531 110 50 14)

log=$(mktemp "${TMPDIR:-/tmp}/kalvex-pictures.XXXXXX")
kx_report_at_exit "$log"

journal_window() {
    KX_QUESTION=$(xdotool search --onlyvisible --name "^${KX_JOURNAL_TITLE}\$" 2>/dev/null | head -n 1)
    [ -n "$KX_QUESTION" ]
}

# A run of a second with 40 and 60 g over 30 cm, so that the picture and the journal show one.
make_a_run() {
    kx_click "${cargo40[@]}" 6
    kx_click "${cargo60[@]}" 6
    kx_type_into "${height[@]}" 30
    kx_click "${start[@]}"
    sleep 1
    kx_click "${stop[@]}"
}

# picture <name> <screen WxH> <scale> <theme: light|dark> <what: dialog|journal>
picture() {
    local name=$1 screen=$2 scale=$3 theme=$4 what=$5
    kx_start_xvfb "$screen"
    kx_start_window_manager
    # The program reads its settings, qt6ct's among them, from the session's own folder.
    export QT_SCALE_FACTOR=$scale
    KX_SCALE_PERCENT=$(awk -v s="$scale" 'BEGIN { print int(s * 100 + 0.5) }')
    unset QT_QPA_PLATFORMTHEME
    if [ "$theme" = dark ]; then
        mkdir -p "$KX_DIR/config/qt6ct"
        printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\n' "$dark_scheme" \
            >"$KX_DIR/config/qt6ct/qt6ct.conf"
        export QT_QPA_PLATFORMTHEME=qt6ct
    fi
    kx_start_program "$exe" "$log"
    kx_find_window
    make_a_run
    if [ "$what" = journal ]; then
        kx_key ctrl+j
        kx_wait_until 20 "the lab journal's window" journal_window
        sleep 1
        import -window root "$out/$name.png"
    else
        kx_wait_still 20 "$out/$name.png"
    fi
    kx_cleanup
    echo "wrote $out/$name.png"
}

main() {
    [ -x "$exe" ] || kx_fail "no $exe: build it first with ./run.sh or ./test.sh"
    [ -f "$qt6ct_plugin" ] && [ -f "$dark_scheme" ] || kx_fail "the dark theme needs qt6ct"
    mkdir -p "$out"
    rm -f "$out"/*.png
    local theme
    for theme in light dark; do
        picture "dialog-$theme-scale-1" 1280x1024 1 "$theme" dialog
        picture "dialog-$theme-scale-1.5" 1920x1536 1.5 "$theme" dialog
        picture "dialog-$theme-scale-2" 2560x2048 2 "$theme" dialog
        # A laptop's screen, a larger one at 1.5 and one of 2560 x 1600 at 2.
        picture "journal-$theme-1366x768" 1366x768 1 "$theme" journal
        picture "journal-$theme-scale-1.5-2048x1152" 2048x1152 1.5 "$theme" journal
        picture "journal-$theme-scale-2-2560x1600" 2560x1600 2 "$theme" journal
    done
    picture dialog-light-scale-1.25 1600x1280 1.25 light dialog
}

main "$@"
