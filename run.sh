#!/usr/bin/env bash
# Installs what is missing, builds into build/ and starts the laboratory.
#
# The display is checked after the build: setting up and building need none, so a machine
# without one (a remote shell, a container) still ends with a built program that it can start
# under Xvfb or install; only the start itself is refused.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

have_display() {
    [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]
}

main() {
    kalvex_install_packages "${kalvex_packages_build[@]}" "${kalvex_packages_run[@]}"
    # The program and what it links, not the tests: ./test.sh builds those into the same folder.
    kalvex_build build --target kalvex -- -DKALVEX_TESTS=OFF
    if ! have_display; then
        echo "No display: run it in a desktop session, or under Xvfb: Xvfb :99 & DISPLAY=:99 ./run.sh" >&2
        exit 1
    fi
    # Where an X server is there, also through a Wayland desktop's X bridge, the program runs
    # on Qt's X platform, the one its smoke test drives; Qt's Wayland plugin serves a session
    # with Wayland alone.
    if [ -n "${DISPLAY:-}" ]; then
        export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-xcb}
    fi
    exec build/app/kalvex
}

main "$@"
