#!/usr/bin/env bash
# Functions that run the laboratory in a private X server and drive it with real input: sourced
# by the smoke tests and by scripts/pictures.sh. The X server has no window manager unless a
# test starts one (kx_start_window_manager); screen positions are read as the server gives them,
# so they hold either way.
#
# State, set by the functions: KX_DIR (scratch folder, which also holds the program's data
# folder: it keeps its lab journal in KX_JOURNAL), KX_XVFB_PID, KX_WM_PID, DISPLAY, KX_PID (the
# program), KX_STATUS (its exit status, once it ended), KX_WIN (its window), KX_WIN_X, KX_WIN_Y,
# KX_WIN_W, KX_WIN_H (screen pixels), KX_BOX (a message box of the program).

readonly KX_TITLE='Kalvex pendulum'
# The lab journal's window, as a pattern for xdotool's names: its title names the file it is on.
readonly KX_JOURNAL_TITLE='Lab journal - .*'
# The program's message boxes are titled with its name.
readonly KX_BOX_TITLE='kalvex'
# The drawing pen's colour, RGB(100, 30, 230), as ImageMagick writes it in its text format.
readonly KX_PEN_HEX='#641EE6'

KX_DIR=
KX_XVFB_PID=
KX_WM_PID=
KX_PID=
KX_OTHER_PIDS=()
KX_REPORT_LOG=
KX_REPORT_FILES=()
KX_STATUS=
KX_WIN=
KX_BOX=
KX_JOURNAL=
KX_ENV=()

kx_fail() {
    echo "FAIL: $*" >&2
    return 1
}

# kx_wait_until <seconds> <description> <command...>: runs the command every tenth of a second
# until it succeeds; fails after the bound, or at once when the program has ended meanwhile.
kx_wait_until() {
    local kx_bound=$1 kx_what=$2
    shift 2
    local kx_deadline=$((SECONDS + kx_bound))
    until "$@"; do
        if [ -n "$KX_PID" ] && ! kill -0 "$KX_PID" 2>/dev/null; then
            local kx_status=0
            wait "$KX_PID" || kx_status=$?
            KX_PID=
            kx_fail "the program ended with status $kx_status while waiting for $kx_what"
            return 1
        fi
        if [ "$SECONDS" -ge "$kx_deadline" ]; then
            kx_fail "no $kx_what within $kx_bound s"
            return 1
        fi
        sleep 0.1
    done
}

# kx_start_xvfb [width x height]: a private X server on a display number that it picks itself
# (-displayfd), so that parallel runs and a desktop session on the same machine do not collide;
# its screen 1280x1024 unless another size is given. -noreset: by default the server resets when
# its last client goes, and a client that connects meanwhile (the next start of the program after
# the last one ended, or after xdotool's last call) is turned away.
kx_start_xvfb() {
    local kx_screen=${1:-1280x1024}
    KX_DIR=$(mktemp -d "${TMPDIR:-/tmp}/kalvex-x.XXXXXX")
    chmod 700 "$KX_DIR"
    Xvfb -displayfd 3 -screen 0 "${kx_screen}x24" -nolisten tcp -noreset 3>"$KX_DIR/display" \
        >"$KX_DIR/xvfb.log" 2>&1 &
    KX_XVFB_PID=$!
    # Xvfb writes the display number once it accepts clients.
    if ! kx_wait_until 30 "display number from Xvfb" test -s "$KX_DIR/display"; then
        cat "$KX_DIR/xvfb.log" >&2
        return 1
    fi
    DISPLAY=":$(head -n 1 "$KX_DIR/display")"
    export DISPLAY
    KX_JOURNAL=$KX_DIR/data/kalvex/journal.csv
}

kx_window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# kx_start_window_manager: openbox on the private display, for what only a window manager does
# (frames, placing, one window laid over another); waits until it has taken the screen.
kx_start_window_manager() {
    HOME=$KX_DIR openbox --sm-disable >"$KX_DIR/openbox.log" 2>&1 &
    KX_WM_PID=$!
    if ! kx_wait_until 30 "window manager on the display" kx_window_manager_running; then
        cat "$KX_DIR/openbox.log" >&2
        return 1
    fi
}

# kx_env_prepare: the private session's environment for the program, in KX_ENV (a command
# prefix): Qt's X platform whatever the caller's environment says, and the scratch folder's
# runtime and data folders, so that the program never keeps its journal among the user's own; the
# C locale, so that it shows the texts the tests look for whatever the caller's language is.
# Started as "${KX_ENV[@]}" program &, the program is the process of $!, as env execs it. The
# end signals have their default action, as for a program started in a terminal: a script's
# background job would otherwise start with SIGINT ignored.
kx_env_prepare() {
    mkdir -p "$KX_DIR/runtime" "$KX_DIR/data"
    chmod 700 "$KX_DIR/runtime"
    KX_ENV=(env --default-signal=TERM,INT,HUP -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb LC_ALL=C
            XDG_RUNTIME_DIR="$KX_DIR/runtime"
            XDG_DATA_HOME="$KX_DIR/data" XDG_CONFIG_HOME="$KX_DIR/config")
}

# kx_start_program <executable> <log file> [argument...]: the laboratory on the private display.
kx_start_program() {
    local kx_program=$1 kx_output=$2
    shift 2
    kx_env_prepare
    "${KX_ENV[@]}" "$kx_program" "$@" >"$kx_output" 2>&1 &
    KX_PID=$!
}

kx_window_visible() {
    KX_WIN=$(xdotool search --onlyvisible --name "^${KX_TITLE}\$" 2>/dev/null | head -n 1)
    [ -n "$KX_WIN" ]
}

# kx_read_geometry: the place of KX_WIN on the screen and its size. The server's absolute
# position, since xdotool counts a window manager's frame twice.
kx_read_geometry() {
    local kx_info
    kx_info=$(xwininfo -id "$KX_WIN") || return 1
    KX_WIN_X=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$kx_info")
    KX_WIN_Y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$kx_info")
    # shellcheck disable=SC2034  # read by the scripts that source this file
    KX_WIN_W=$(sed -n 's/^ *Width: *//p' <<<"$kx_info")
    # shellcheck disable=SC2034
    KX_WIN_H=$(sed -n 's/^ *Height: *//p' <<<"$kx_info")
}

# kx_find_window: waits for the laboratory's window and reads its place and size.
kx_find_window() {
    kx_wait_until 30 "visible window \"$KX_TITLE\"" kx_window_visible || return 1
    kx_read_geometry
}

# kx_click <x> <y> <w> <h> [offset]: clicks a control of the dialog template, given in dialog
# units (pixels = x * 6 / 4, y * 13 / 8), at its vertical middle and at <offset> pixels from its
# left edge, or its middle when no offset is given.
kx_click() {
    local kx_left=$(($1 * 6 / 4)) kx_top=$(($2 * 13 / 8))
    local kx_width=$(($3 * 6 / 4)) kx_height=$(($4 * 13 / 8))
    local kx_dx=${5:-$((kx_width / 2))}
    xdotool mousemove --sync $((KX_WIN_X + $(kx_scaled $((kx_left + kx_dx))))) \
        $((KX_WIN_Y + $(kx_scaled $((kx_top + kx_height / 2))))) click 1
}

# kx_scaled <pixels>: client-area pixels on a screen of scale KX_SCALE_PERCENT / 100 (100 unless
# a script sets it, as for QT_SCALE_FACTOR).
kx_scaled() {
    echo $(($1 * ${KX_SCALE_PERCENT:-100} / 100))
}

# kx_drag <x> <y> <w> <h> <from> <to>: presses the mouse at <from> pixels from the control's left
# edge, moves it to <to> and lets go.
kx_drag() {
    local kx_left=$(($1 * 6 / 4)) kx_top=$(($2 * 13 / 8)) kx_height=$(($4 * 13 / 8))
    local kx_y=$((KX_WIN_Y + $(kx_scaled $((kx_top + kx_height / 2)))))
    xdotool mousemove --sync $((KX_WIN_X + $(kx_scaled $((kx_left + $5))))) "$kx_y" mousedown 1
    xdotool mousemove --sync $((KX_WIN_X + $(kx_scaled $((kx_left + ($5 + $6) / 2))))) "$kx_y"
    xdotool mousemove --sync $((KX_WIN_X + $(kx_scaled $((kx_left + $6))))) "$kx_y" mouseup 1
}

# kx_type_into <x> <y> <w> <h> <text>: replaces the text of an edit field, typing it.
kx_type_into() {
    kx_click "$1" "$2" "$3" "$4"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 50 "$5"
}

kx_key() {
    xdotool windowfocus --sync "$KX_WIN"
    xdotool key --clearmodifiers "$@"
}

kx_shot() {
    import -window "$KX_WIN" "$1"
}

kx_shots_same() {
    kx_shot "${1%.png}-previous.png"
    sleep 0.2
    kx_shot "$1"
    # Pixels, not bytes: the files carry the time they were written.
    [ "$(compare -metric AE "${1%.png}-previous.png" "$1" null: 2>&1)" = 0 ]
}

# kx_wait_still <seconds> <png>: waits until the window shows the same picture in two screenshots
# a fifth of a second apart, and leaves that picture in <png>.
kx_wait_still() {
    kx_wait_until "$1" "still picture" kx_shots_same "$2"
    rm -f "${2%.png}-previous.png"
}

# kx_pen_count <png> <x> <y> <w> <h>: how many pixels of the drawing pen's colour the given
# rectangle of the picture holds.
kx_pen_count() {
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -depth 8 txt:- |
        grep -c -i "$KX_PEN_HEX" || true
}

# kx_lowest_pen_row <png> <x0> <x1> <min>: the lowest row (client pixels from the top) that has
# at least <min> pixels of the drawing pen's colour between columns x0 and x1 inclusive, or -1.
# A horizontal edge counts, a steep line through the columns does not.
kx_lowest_pen_row() {
    convert "$1" -crop "$(($3 - $2 + 1))x100000+${2}+0" +repage -depth 8 txt:- |
        awk -v pen="$KX_PEN_HEX" -v min="$4" '
            toupper($0) ~ pen { split($1, at, "[,:]"); n[at[2]]++ }
            END {
                low = -1
                for (row in n) if (n[row] >= min && row + 0 > low) low = row + 0
                print low
            }'
}

kx_box_visible() {
    KX_BOX=$(xdotool search --onlyvisible --name "^${KX_BOX_TITLE}\$" 2>/dev/null | head -n 1)
    [ -n "$KX_BOX" ]
}

# kx_runs_in FILE: the number of runs in a journal's file, 0 without it: its lines that begin with
# a run's number (the format's, the student's and the headings' begin with a letter; the tests'
# runs have no notes, which could hold line breaks).
kx_runs_in() {
    if [ -f "$1" ]; then
        grep -c '^[0-9]' "$1" || true
    else
        echo 0
    fi
}

# kx_journal_runs: the number of runs in the kept journal.
kx_journal_runs() {
    kx_runs_in "$KX_JOURNAL"
}

kx_journal_has() {
    [ "$(kx_journal_runs)" -ge "$1" ]
}

# kx_make_run: one run of what is ticked, between START and STOP, kept in the journal.
kx_make_run() {
    local kx_before
    kx_before=$(kx_journal_runs)
    kx_click 531 94 50 14
    sleep 0.2
    kx_click 531 110 50 14
    kx_wait_until 10 "run $((kx_before + 1)) in the kept journal" kx_journal_has $((kx_before + 1))
}

# kx_wait_program_end <seconds>: waits for the program to end and leaves its status in
# KX_STATUS; fails if it still runs after the bound.
kx_wait_program_end() {
    local kx_deadline=$((SECONDS + $1))
    while kill -0 "$KX_PID" 2>/dev/null; do
        if [ "$SECONDS" -ge "$kx_deadline" ]; then
            kx_fail "the program still runs $1 s after it was told to end"
            return 1
        fi
        sleep 0.05
    done
    KX_STATUS=0
    wait "$KX_PID" || KX_STATUS=$?
    KX_PID=
}

# kx_wait_program_exit <seconds>: waits for the program to end and fails unless its status is 0.
kx_wait_program_exit() {
    kx_wait_program_end "$1" || return 1
    [ "$KX_STATUS" -eq 0 ] || kx_fail "the program ended with status $KX_STATUS"
}

# kx_end_process <pid>: asks a child process to end, and kills it if it is still there after a
# few seconds.
kx_end_process() {
    local kx_pid=$1 kx_deadline=$((SECONDS + 5))
    [ -n "$kx_pid" ] && kill -0 "$kx_pid" 2>/dev/null || return 0
    kill "$kx_pid" 2>/dev/null || true
    while kill -0 "$kx_pid" 2>/dev/null && [ "$SECONDS" -lt "$kx_deadline" ]; do
        sleep 0.1
    done
    kill -KILL "$kx_pid" 2>/dev/null || true
    wait "$kx_pid" 2>/dev/null || true
}

# kx_cleanup: ends the program, the other processes of KX_OTHER_PIDS, the window manager and the
# X server if they still run, and removes the scratch folder. Safe to call more than once.
kx_cleanup() {
    local kx_pid
    for kx_pid in "$KX_PID" "${KX_OTHER_PIDS[@]}" "$KX_WM_PID" "$KX_XVFB_PID"; do
        kx_end_process "$kx_pid"
    done
    KX_PID=''
    KX_OTHER_PIDS=()
    KX_WM_PID=''
    KX_XVFB_PID=''
    if [ -n "$KX_DIR" ]; then
        rm -rf "$KX_DIR"
        KX_DIR=
    fi
}

# kx_report: the EXIT trap of kx_report_at_exit.
kx_report() {
    local kx_status=$? kx_file
    if [ "$kx_status" -ne 0 ]; then
        for kx_file in "${KX_REPORT_FILES[@]}"; do
            [ -e "$kx_file" ] && echo "kept: $kx_file" >&2
        done
        [ -s "$KX_REPORT_LOG" ] && sed 's/^/  kalvex: /' "$KX_REPORT_LOG" >&2
    fi
    kx_cleanup
    exit "$kx_status"
}

# kx_report_at_exit <program log> [file...]: when the script ends with a failure, it names the
# files that are kept and prints the program's log; then, whatever the status, it cleans up. A
# signal ends the script the same way.
kx_report_at_exit() {
    KX_REPORT_LOG=$1
    shift
    KX_REPORT_FILES=("$@")
    trap kx_report EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
}
