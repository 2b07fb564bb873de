#!/usr/bin/env bash
# The Debian packages as a distribution builds them and an administrator gets them, for a fresh
# root:
#   scripts/fresh-root.sh scripts/package-check.sh      (as root)
# It makes the packages with scripts/package.sh as a distribution does, the test suite run in
# their build, and again without the tests in a folder of another name and depth: the two builds
# must give the same .deb files, bit for bit. It checks them as tests/package/package_test.sh does
# (lintian, contents, debugging symbols, hardening); then purges everything the build installed,
# so that only the package's own Depends can bring the libraries back; installs it with
# `apt-get install ./kalvex_*.deb`; starts the installed kalvex under Xvfb and waits for its
# window; closes it; removes the package and checks that none of its files is left, then purges
# it and lets apt-get remove the dependencies it brought, until the machine has the packages it
# had before the package came.
#
# It changes the machine's packages: run it in a fresh root, not on a machine of your own.
set -euo pipefail
cd "$(dirname "$0")/.."

readonly display=:57
work=
xvfb=
program=

say() {
    echo "package-check: $*"
}

fail() {
    echo "package-check: FAIL: $*" >&2
    exit 1
}

cleanup() {
    [ -z "$program" ] || kill "$program" 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    [ -z "$work" ] || rm -rf "$work"
}

installed_packages() {
    dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" { print $2 }' | sort
}

apt() {
    DEBIAN_FRONTEND=noninteractive apt-get -y -qq "$@" >"$work/apt.log" 2>&1 ||
        { tail -n 20 "$work/apt.log" >&2; fail "apt-get $*"; }
}

# Everything installed since `before` (a sorted list of packages), purged.
purge_since() {
    local added
    added=$(comm -13 "$1" <(installed_packages))
    # shellcheck disable=SC2086
    [ -z "$added" ] || apt purge $added
}

# The .deb files of two builds, byte for byte.
check_same_packages() {
    local deb other
    for deb in "$1"/*.deb; do
        other=$2/$(basename "$deb")
        [ -f "$other" ] || fail "the build in $2 made no $(basename "$deb")"
        cmp "$deb" "$other" || fail "$(basename "$deb") differs between the builds in $1 and $2"
        say "the same from both builds: $(sha256sum "$deb" | cut -c1-16) $(basename "$deb")"
    done
}

make_package() {
    installed_packages >"$work/before-build"
    local made=$work/a again=$work/elsewhere/b version
    scripts/package.sh "$made" >"$work/package-a.log" 2>&1 ||
        { tail -n 40 "$work/package-a.log" >&2; fail "scripts/package.sh (with the tests) failed"; }
    DEB_BUILD_OPTIONS=nocheck scripts/package.sh "$again" >"$work/package-b.log" 2>&1 ||
        { tail -n 40 "$work/package-b.log" >&2; fail "scripts/package.sh (without the tests) failed"; }
    check_same_packages "$made" "$again"
    version=$(dpkg-parsechangelog --file debian/changelog --show-field Version)
    tests/package/package_test.sh "$(pwd)" "$version" "$made"
    deb=kalvex_${version}_amd64.deb
    cp "$made/$deb" "$work/"
    say "made $deb"
    purge_since "$work/before-build"
    ! dpkg-query -W libqt6widgets6 >/dev/null 2>&1 || fail "the build's libraries are still installed"
}

start_display() {
    apt install --no-install-recommends xvfb xauth xdotool
    # -noreset: a client that connects while the server resets after its last one went (the
    # program after xdotool's check) would be turned away.
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    local i
    for i in $(seq 100); do
        DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "Xvfb did not start"
}

# The installed program, from PATH, until its window is shown; then closed with Escape.
run_program() {
    [ "$(command -v kalvex)" = /usr/bin/kalvex ] || fail "no kalvex on PATH from the package"
    DISPLAY=$display QT_QPA_PLATFORM=xcb kalvex >"$work/kalvex.log" 2>&1 &
    program=$!
    local window= i
    for i in $(seq 200); do
        window=$(DISPLAY=$display xdotool search --onlyvisible --name '^Kalvex pendulum$' 2>/dev/null |
            head -n 1) && [ -n "$window" ] && break
        kill -0 "$program" 2>/dev/null || { cat "$work/kalvex.log" >&2; fail "kalvex ended at start"; }
        sleep 0.1
    done
    [ -n "$window" ] || { cat "$work/kalvex.log" >&2; fail "kalvex showed no window in 20 s"; }
    say "kalvex shows its window: $(DISPLAY=$display xdotool getwindowgeometry "$window" | tail -n 1)"
    DISPLAY=$display xdotool windowfocus --sync "$window"
    DISPLAY=$display xdotool key --clearmodifiers Escape
    local status=0
    for i in $(seq 100); do
        kill -0 "$program" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$program" 2>/dev/null && fail "kalvex did not end on Escape"
    wait "$program" || status=$?
    program=
    [ "$status" -eq 0 ] || { cat "$work/kalvex.log" >&2; fail "kalvex exited $status"; }
}

remove_package() {
    dpkg-query -L kalvex | sort >"$work/files"
    apt remove kalvex
    local left=() path
    while read -r path; do
        [ -f "$path" ] || [ -L "$path" ] && left+=("$path")
    done <"$work/files"
    [ "${#left[@]}" -eq 0 ] || fail "apt-get remove left ${left[*]}"
    [ ! -e /usr/share/doc/kalvex ] || fail "apt-get remove left /usr/share/doc/kalvex"
    # A package without configuration files is gone with its removal; one that had some is
    # purged of them.
    if dpkg-query -W kalvex >/dev/null 2>&1; then
        say "after the removal dpkg has kalvex as '$(dpkg-query -W -f='${db:Status-Abbrev}' kalvex)'"
        apt purge kalvex
    fi
    apt autoremove --purge
    ! dpkg-query -W kalvex >/dev/null 2>&1 || fail "dpkg still knows kalvex after the purge"
    local extra
    extra=$(comm -13 "$work/before-install" <(installed_packages))
    [ -z "$extra" ] || fail "still installed after the purge: $extra"
    say "removed and purged: no file and no dependency left"
}

main() {
    [ "$(id -u)" -eq 0 ] || fail "run it as root, in a fresh root: scripts/fresh-root.sh $0"
    trap cleanup EXIT
    work=$(mktemp -d /tmp/kalvex-package-check.XXXXXX)
    chmod 755 "$work"
    make_package
    start_display
    installed_packages >"$work/before-install"
    # A path makes apt-get install the file itself, with its Depends from the archive.
    (cd "$work" && apt install "./$deb")
    say "installed: $(dpkg-query -W -f='${Package} ${Version}' kalvex), $(comm -13 "$work/before-install" <(installed_packages) | wc -l) packages with it"
    local outside
    outside=$(dpkg-query -L kalvex | grep -vE '^/(\.|usr(/.*)?)$' || true)
    [ -z "$outside" ] || fail "files outside /usr: $outside"
    run_program
    remove_package
    say "all passed"
}

main "$@"
