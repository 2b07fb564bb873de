#!/usr/bin/env bash
# The real program in the user's language, found where it is started from: in the build folder
# and installed under a prefix, it opens with its caption in the language that LANG or LANGUAGE
# names; in the C locale, whatever LANGUAGE lists, and in English, with the original. The locale
# need not be one the C library has: Qt reads the language from the environment.
#
# Usage: translations_test.sh <kalvex executable> <build folder>
set -euo pipefail

exe=$1
build=$2
# shellcheck source=SCRIPTDIR/x_session.sh
source "$(dirname "$0")/x_session.sh"

readonly log=$PWD/translations-kalvex.log
kx_report_at_exit "$log"

# titled <caption>: a visible window with exactly that caption, in KX_WIN. xdotool's own search
# takes no letters beyond ASCII, so every caption is compared here in full.
titled() {
    local window
    for window in $(xdotool search --onlyvisible --name Kalvex 2>/dev/null); do
        if [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ]; then
            KX_WIN=$window
            return 0
        fi
    done
    return 1
}

# opens_as <executable> <caption> <variable=value...>: the program started with the locale's
# variables empty but these shows its window with that caption; then Esc ends it.
opens_as() {
    local program=$1 caption=$2
    shift 2
    kx_env_prepare
    "${KX_ENV[@]}" LC_ALL= LC_MESSAGES= LANG= LANGUAGE= "$@" "$program" >"$log" 2>&1 &
    KX_PID=$!
    kx_wait_until 30 "the window \"$caption\" with $*" titled "$caption"
    kx_key Escape
    kx_wait_program_exit 20
}

kx_start_xvfb
opens_as "$exe" 'Kalvex-Pendel' LANG=de_DE.UTF-8
opens_as "$exe" 'Маятник Kalvex' LANG=C.UTF-8 LC_MESSAGES=ru_RU.UTF-8
opens_as "$exe" 'Kalvex pendulum' LANG=C.UTF-8 LANGUAGE=de
opens_as "$exe" 'Kalvex pendulum' LANG=en_GB.UTF-8

prefix=$KX_DIR/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
opens_as "$prefix/bin/kalvex" 'Pendule Kalvex' LANG=fr_FR.UTF-8
opens_as "$prefix/bin/kalvex" 'Wahadło Kalvex' LANG=en_US.UTF-8 LANGUAGE=pl:en
echo "translations test passed"
