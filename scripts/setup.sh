#!/usr/bin/env bash
# Shared set-up of ./run.sh and ./test.sh: installs the Debian packages that are missing
# (apt-get update once, then a non-interactive install, as root or through sudo) and
# configures and builds the project into a build folder.

# The lists are complete for a fresh Debian bookworm: each package a build or a run uses is
# named, also where another package of the list only recommends it (recommendations are not
# installed) or happens to pull it in today.
#
# The program's build. Qt Charts' CMake files ask for Qt's OpenGL module, whose CMake files are
# only a recommendation of qt6-base-dev; the toolkit reads X events with libxcb's headers.
# Qt SVG writes the journal's plots as SVG and draws the scalable icon for the icon theme. Qt
# Linguist's lupdate and lrelease (qt6-l10n-tools) make the translations the program loads.
kalvex_packages_build=(cmake g++ make pkg-config qt6-base-dev qt6-charts-dev qt6-svg-dev
                       libqt6opengl6-dev libgl-dev libxcb1-dev qt6-l10n-tools)
# The laboratory's fonts (Symbola draws the lab report's emoji and symbols that DejaVu lacks),
# Qt's platform plugin for a Wayland session without X (Qt's X plugin comes with its GUI
# library), and Qt's own texts (file dialogs, message boxes' buttons) in the user's language.
# The Debian package depends on the fonts and recommends the plugin and Qt's translations
# (debian/control).
kalvex_packages_run=(fonts-dejavu-core fonts-dejavu-extra fonts-symbola qt6-wayland
                     qt6-translations-l10n)
# The Debian packages' making from the source (scripts/package.sh): dpkg-buildpackage runs
# debian/rules, which builds with debhelper's dh, and asks for build-essential, which every
# Debian package's build takes for granted.
kalvex_packages_package=(dpkg-dev debhelper build-essential)
# The Debian package's checks (tests/package): lintian, the distribution's own checks of a
# package, and hardening-check, which devscripts brings, for the protections of the program.
kalvex_packages_package_check=(lintian devscripts)
# The tests' and benchmarks' build, and the real program's tests in a private X server: Xvfb,
# xdotool for input, x11-utils for window geometry, ImageMagick for screenshots, openbox where a
# window manager must lay one window over another; the dialog's fonts; libxcb's DAMAGE and XTEST
# headers for the probes that watch what reaches the X server and click through it. The
# validators of the installed desktop files (appstream, desktop-file-utils, man-db), pdftotext and
# pdfinfo for the lab report (poppler-utils), shared-mime-info to read the journal's MIME type as
# a desktop does and xdg-utils to ask which program opens it, Qt's own translations that the tests of the language's loading find, and what
# the package's test makes and checks the package with.
kalvex_packages_test=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-utils
                      imagemagick openbox fonts-dejavu-core fonts-dejavu-extra fonts-symbola
                      libxcb-damage0-dev libxcb-xtest0-dev appstream desktop-file-utils man-db
                      poppler-utils shared-mime-info xdg-utils qt6-translations-l10n
                      "${kalvex_packages_package[@]}"
                      "${kalvex_packages_package_check[@]}")
# The fuzz build of ./test.sh: clang with libFuzzer and its sanitizer runtimes.
kalvex_packages_check=(clang-14 libclang-rt-14-dev)

kalvex_missing_packages() {
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            echo "$pkg"
    done
}

kalvex_install_packages() {
    local missing
    missing=$(kalvex_missing_packages "$@")
    [ -z "$missing" ] && return 0
    echo "Installing missing packages:" $missing
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "error: these packages are missing and neither root nor sudo is available:" $missing >&2
            return 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends $missing
}

# kalvex_build <build-dir> [extra cmake arguments...]
# kalvex_build <build-dir> --target <target> -- [extra cmake arguments...]  (builds one target)
kalvex_build() {
    local dir=$1
    shift
    local target=()
    if [ "${1:-}" = --target ]; then
        target=(--target "$2")
        shift 3
    fi
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)" "${target[@]}"
}
