#!/usr/bin/env bash
# The lab journal's file dialogs take the name typed into them at Enter, every time: under a
# window manager, typed key by key at a person's speed and fast, with the completer's popup left
# up or closed first, as an absolute path, relative to the dialog's folder, in the home folder
# with ~, and with blanks. "Open journal..." is checked by the window's title and the runs of the file it is then on;
# "Save journal as...", "Export CSV..." and "Save report as PDF..." by the files they write.
#
# Usage: journal_file_dialog_test.sh <kalvex executable>   (KX_ROUNDS: rounds of each form, 2)
set -euo pipefail

exe=$1
rounds=${KX_ROUNDS:-2}
# shellcheck source=SCRIPTDIR/x_session.sh
source "$(dirname "$0")/x_session.sh"

readonly log=$PWD/journal-file-dialog-kalvex.log
readonly shot=$PWD/journal-file-dialog.png
kx_report_at_exit "$log" "$shot"

# The controls, in dialog units (x, y, width, height) as the dialog template places them.
readonly cargo60=(531 258 45 10)
readonly start=(531 94 50 14)
readonly stop=(531 110 50 14)

KX_DIALOG=
named_window() {
    KX_DIALOG=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$KX_DIALOG" ]
}

no_window() {
    ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

# The file the journal is on: the kept journal (once the program started) until a save or an
# opening moves it.
on=

journal_has_exactly() {
    [ -f "$on" ] && [ "$(kx_runs_in "$on")" -eq "$1" ]
}

# The program's visible windows, the completer's popup among them while it is up.
window_count() {
    xdotool search --onlyvisible --pid "$KX_PID" 2>/dev/null | wc -l
}

# The program's windows counted twice a fifth of a second apart, the same both times.
windows_settled() {
    local first
    first=$(window_count)
    sleep 0.2
    [ "$(window_count)" -eq "$first" ]
}

make_run() {
    local before=0
    on=${on:-$KX_JOURNAL}
    before=$(kx_runs_in "$on")
    xdotool windowactivate --sync "$KX_WIN"
    kx_click "${start[@]}"
    sleep 0.2
    kx_click "${stop[@]}"
    kx_wait_until 10 "run $((before + 1)) in $on" journal_has_exactly $((before + 1))
}

# answer <dialog title> <name> <key delay ms> <popup: up|closed>: types the name in place of the
# dialog's and presses Enter; the dialog must be gone within the bound.
answer() {
    local title=$1 name=$2 delay=$3 popup=$4 before
    kx_wait_until 20 "the dialog \"$title\"" named_window "$title"
    xdotool windowactivate --sync "$KX_DIALOG"
    xdotool key --clearmodifiers ctrl+a
    before=$(window_count)
    xdotool type --delay "$delay" "$name"
    # The completions come and go as the name grows: once they have settled, an Escape closes
    # them if they are up. An Escape sent while they were going would cancel the dialog instead.
    if [ "$popup" = closed ]; then
        kx_wait_until 10 "the completions settled" windows_settled
        if [ "$(window_count)" -gt "$before" ]; then
            xdotool key Escape
            kx_wait_until 10 "the completions closed" eval '[ "$(window_count)" -le "$before" ]'
        fi
    fi
    xdotool key Return
    if ! kx_wait_until 10 "the dialog \"$title\" closed by Enter on \"$name\"" no_window "$title"; then
        import -window root "$shot"
        return 1
    fi
}

# in_journal <keys>: presses the keys in the journal's window.
in_journal() {
    xdotool windowactivate --sync "$KX_JOURNAL_WIN"
    xdotool key --clearmodifiers "$@"
}

kx_start_xvfb
kx_start_window_manager
home=$KX_DIR/home
folder=$home/journals
mkdir -p "$folder"
HOME=$home kx_start_program "$exe" "$log"
kx_find_window
kx_click "${cargo60[@]}" 6
make_run
kx_key ctrl+j
kx_wait_until 20 "the lab journal's window" named_window "$KX_JOURNAL_TITLE"
KX_JOURNAL_WIN=$KX_DIALOG

# Two journals told apart by their runs: one of one run, one of two.
# Each save moves the journal to the file saved, where the next run goes.
in_journal ctrl+s
answer 'Save the journal as' "$folder/one run.csv" 20 up
on="$folder/one run.csv"
make_run
in_journal ctrl+s
answer 'Save the journal as' two.csv 20 up
kx_wait_until 20 "the two journals saved" test -s "$folder/one run.csv" -a -s "$folder/two.csv"
on=$folder/two.csv
make_run
[ "$(kx_runs_in "$folder/one run.csv")" -eq 2 ] || kx_fail "the second run is not in \"one run.csv\""

forms=("$folder/one run.csv" two.csv "~/journals/one run.csv" "$folder/two.csv")
files=("$folder/one run.csv" "$folder/two.csv" "$folder/one run.csv" "$folder/two.csv")
runs=(2 3 2 3)
opened=0
for ((round = 0; round < rounds; ++round)); do
    for delay in 60 5; do
        for popup in up closed; do
            for i in "${!forms[@]}"; do
                in_journal ctrl+o
                answer 'Open a lab journal' "${forms[$i]}" "$delay" "$popup"
                on=${files[$i]}
                kx_wait_until 10 "the journal's window on \"${forms[$i]}\"" \
                    named_window "Lab journal - $(basename "$on")"
                kx_wait_until 10 "the ${runs[$i]} runs of \"${forms[$i]}\" in the journal" \
                    journal_has_exactly "${runs[$i]}"
                opened=$((opened + 1))
            done
        done
    done
done
echo "opened $opened of $opened journals by Enter on a typed name"

saved=0
# save <keys> <title> <name typed> <file written>
save() {
    in_journal "$1"
    answer "$2" "$3" "$4" "$5"
    kx_wait_until 20 "the file \"$6\"" test -s "$6"
    saved=$((saved + 1))
}
for ((round = 0; round < rounds; ++round)); do
    for popup in up closed; do
        save ctrl+s 'Save the journal as' "~/journals/saved $round $popup.csv" 60 "$popup" \
            "$folder/saved $round $popup.csv"
        save alt+x 'Export the journal as CSV' "export $round $popup.csv" 5 "$popup" \
            "$folder/export $round $popup.csv"
        save alt+r 'Save the lab report as PDF' "$folder/report $round $popup" 5 "$popup" \
            "$folder/report $round $popup.pdf"
    done
done
echo "saved $saved of $saved files by Enter on a typed name"
echo "journal file dialog test passed"
