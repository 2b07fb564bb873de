#!/usr/bin/env bash
# The laboratory's Debian packages as a distribution and an administrator's apt-get see them.
# Makes them from the checkout with scripts/package.sh into a scratch folder, without the tests
# (the suite that runs this runs them itself), unless a folder of packages made already is
# given; then checks:
#   - lintian --pedantic on the .changes, the source and both binary packages: no tag at all
#     (an override needs a reason written beside it);
#   - the build's log: no compiler warning with the distribution's flags;
#   - debian/control's Build-Depends: each one installed by scripts/setup.sh, those of the tests
#     with the tests' packages;
#   - the package's name and version (the project's, which debian/changelog and the version record
#     take too), its Depends found in the binary plus the fonts, every package that
#     scripts/setup.sh lists for running the program among its Depends or Recommends;
#   - its files all under /usr, the copyright file, the manual page naming the handbook under
#     /usr, the metainfo giving the release;
#   - the debugging symbols: kalvex-dbgsym holds the debug file of the program's build id;
#   - hardening-check on the program as the package installs it: every protection that the
#     distribution's flags give (control-flow protection is not among them).
#
# Usage: package_test.sh <checkout> <version> [folder of made packages]
set -euo pipefail

readonly checkout=$1
readonly version=$2
out=$(mktemp -d "${TMPDIR:-/tmp}/kalvex-package.XXXXXX")
readonly out
trap 'rm -rf "$out"' EXIT
readonly given=${3:-}
readonly made=${given:-$out/made}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

field() {
    dpkg-deb --field "$deb" "$1"
}

# Package names alone, one a line, without versions, architectures, build profiles or
# alternatives' separators.
names() {
    tr ',|' '\n\n' | sed 's/([^)]*)//g; s/\[[^]]*\]//g; s/<[^>]*>//g; s/[[:space:]]//g' |
        sed '/^$/d'
}

# The Build-Depends of debian/control with their continuation lines, one relation a line.
build_depends() {
    awk '/^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, ""); print; next }
         on && /^[ \t]/ { print; next }
         { on = 0 }' "$checkout/debian/control" | tr ',' '\n' | sed '/^[[:space:]]*$/d'
}

make_packages() {
    [ -z "$given" ] || return 0
    DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" "$checkout/scripts/package.sh" "$made" \
        >"$out/package.log" 2>&1 || { cat "$out/package.log" >&2; fail "scripts/package.sh failed"; }
}

# Tags come on the standard output; the standard error has lintian's own remarks (it would rather
# not run as root, as CI does).
check_lintian() {
    local report
    report=$(lintian --pedantic --display-info --display-experimental \
        --fail-on error,warning,info,pedantic,experimental "$changes" 2>"$out/lintian.err") ||
        fail "lintian finds: $report $(cat "$out/lintian.err")"
    [ -z "$report" ] || fail "lintian says: $report"
    echo "lintian --pedantic: no tag on $(basename "$changes")"
}

# The compiler's and the linker's warnings, CMake's and the packaging tools'; not what the tests
# print, which may well quote a warning they expect.
check_build_log() {
    local warnings
    warnings=$(grep -E '^[^[:space:]]+:[0-9]+(:[0-9]+)?: (warning|error): |^/usr/bin/ld: warning: |^CMake (Warning|Deprecation)|^(dpkg|dh)[-_a-z]*: warning: ' \
        "$made/build.log" || true)
    [ -z "$warnings" ] || fail "the package's build warns: $warnings"
}

check_build_depends() {
    local relation name
    local build_packages=" ${kalvex_packages_build[*]} ${kalvex_packages_package[*]} "
    local test_packages=" ${kalvex_packages_test[*]} "
    while read -r relation; do
        name=$(names <<<"$relation")
        [ "$name" = debhelper-compat ] && name=debhelper
        if [[ $relation == *'<!nocheck>'* ]]; then
            [[ $build_packages$test_packages == *" $name "* ]] ||
                fail "Build-Depends names $name for the tests, which setup.sh does not install"
        else
            [[ $build_packages == *" $name "* ]] ||
                fail "Build-Depends names $name, which setup.sh does not install for the build"
        fi
    done < <(build_depends)
}

check_fields() {
    [ "$(field Package)" = kalvex ] || fail "the package is named '$(field Package)'"
    [ "$(field Version)" = "$version" ] ||
        fail "the package's version is '$(field Version)', the project's $version (debian/changelog)"
    [ "$(field Architecture)" = amd64 ] || fail "the package is for '$(field Architecture)'"
    local depends library package wanted
    depends=$(field Depends | names)
    for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6charts6 \
                   libqt6svg6 fonts-dejavu-core fonts-dejavu-extra; do
        grep -qx "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
    done
    wanted=$( (field Depends; echo ,; field Recommends) | names)
    for package in "${kalvex_packages_run[@]}"; do
        grep -qx "$package" <<<"$wanted" ||
            fail "$package, which setup.sh installs to run the program, is neither a Depends nor a Recommends"
    done
}

check_files() {
    local outside
    outside=$(dpkg-deb --contents "$deb" | awk '{ print $6 }' | grep -vE '^\./(usr/.*)?$' || true)
    [ -z "$outside" ] || fail "files outside /usr: $outside"
    grep -q '^License: GPL-3.0-or-later$' "$root/usr/share/doc/kalvex/copyright" ||
        fail "the copyright file does not name GPL-3.0-or-later"
    [ -f "$root/usr/share/doc/kalvex/changelog.gz" ] || fail "no changelog.gz in /usr/share/doc/kalvex"
    zgrep -qF /usr/share/kalvex/handbook/index.html "$root/usr/share/man/man1/kalvex.1.gz" ||
        fail "the manual page does not name the handbook under /usr"
    grep -qF "<release version=\"$version\"" "$root"/usr/share/metainfo/*.metainfo.xml ||
        fail "the metainfo does not give the release $version"
}

# The build id of the program, which names its debug file in the -dbgsym package.
check_debug_symbols() {
    local dbgsym=$made/kalvex-dbgsym_${version}_amd64.deb id
    [ -f "$dbgsym" ] || fail "no kalvex-dbgsym_${version}_amd64.deb"
    id=$(readelf --notes "$root/usr/bin/kalvex" | sed -n 's/^ *Build ID: //p')
    [ -n "$id" ] || fail "the program has no build id"
    dpkg-deb --contents "$dbgsym" | grep -F "./usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" \
        >/dev/null ||
        fail "kalvex-dbgsym holds no debug file for the build id $id"
    [ -z "$(readelf --section-headers "$root/usr/bin/kalvex" | grep -F .debug_info)" ] ||
        fail "the program still carries its debugging information"
}

check_hardening() {
    local report
    report=$(hardening-check --nocfprotection "$root/usr/bin/kalvex" 2>&1) || fail "hardening-check: $report"
    echo "$report"
}

# shellcheck source=../../scripts/setup.sh
source "$checkout/scripts/setup.sh"
check_build_depends
[ "$(dpkg-parsechangelog --file "$checkout/debian/changelog" --show-field Version)" = "$version" ] ||
    fail "debian/changelog's version is not the project's $version"
make_packages
readonly changes=$made/kalvex_${version}_amd64.changes
readonly deb=$made/kalvex_${version}_amd64.deb
[ -f "$changes" ] || fail "no kalvex_${version}_amd64.changes, but: $(cd "$made" && echo *)"
[ -f "$deb" ] || fail "no kalvex_${version}_amd64.deb, but: $(cd "$made" && echo *.deb)"
readonly root=$out/root
dpkg-deb --extract "$deb" "$root"

check_build_log
check_fields
check_files
check_debug_symbols
check_hardening
check_lintian
echo "packages of kalvex $version in order"
