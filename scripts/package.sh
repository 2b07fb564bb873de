#!/usr/bin/env bash
# Makes the laboratory's Debian packages from its source, as a distribution builds them: the
# source tree is copied into <folder>/kalvex/ and dpkg-buildpackage builds there from debian/
# (dh with CMake, the distribution's flags, the test suite where it needs no display). Into
# <folder> come the source package (kalvex_<version>.dsc, kalvex_<version>.tar.xz), the program
# (kalvex_<version>_amd64.deb), its debugging symbols (kalvex-dbgsym_<version>_amd64.deb), the
# .buildinfo and .changes files, and build.log. Installs what is missing first, as ./run.sh
# does. Prints the path of the .changes file last.
#
# Usage: scripts/package.sh [folder]            (build-package/ when none is given)
# Environment: DEB_BUILD_OPTIONS as dpkg-buildpackage reads it; with nocheck the tests are neither
# built nor run, and their packages are not needed. parallel=<jobs> is the machine's cores unless
# it names another number.
# Install the program with its dependencies: sudo apt-get install ./build-package/kalvex_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

folder=$(realpath -m "${1:-build-package}")
readonly folder
readonly tree=$folder/kalvex

fail() {
    echo "package: $*" >&2
    exit 1
}

# The files of the source, NUL-separated: what git tracks or would track (so no build folder and
# nothing that .gitignore leaves out) where this is a git checkout, else everything but the build
# folders.
source_files() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        local file
        git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' file; do
            # A file deleted but not yet committed is listed as tracked.
            if [ -e "$file" ] || [ -L "$file" ]; then
                printf '%s\0' "$file"
            fi
        done
    else
        find . \( -path './build*' -o -path ./.git \) -prune -o \( -type f -o -type l \) -print0
    fi
}

copy_source() {
    rm -rf "$tree"
    mkdir -p "$tree"
    source_files | tar --create --null --files-from=- | tar --extract --directory="$tree"
}

build_options=${DEB_BUILD_OPTIONS:-}
grep -qE '(^| )parallel=' <<<"$build_options" || build_options+=" parallel=$(nproc)"
profiles=()
packages=("${kalvex_packages_build[@]}" "${kalvex_packages_package[@]}")
if grep -qE '(^| )nocheck( |$)' <<<"$build_options"; then
    profiles=(--build-profiles=nocheck)
else
    packages+=("${kalvex_packages_test[@]}")
fi
kalvex_install_packages "${packages[@]}"

version=$(dpkg-parsechangelog --file debian/changelog --show-field Version)
readonly version
mkdir -p "$folder"
rm -f "$folder"/kalvex_"$version"* "$folder"/kalvex-dbgsym_"$version"* "$folder/build.log"
copy_source
(cd "$tree" && DEB_BUILD_OPTIONS=${build_options# } dpkg-buildpackage --unsigned-source \
    --unsigned-changes "${profiles[@]}") >"$folder/build.log" 2>&1 ||
    { tail -n 40 "$folder/build.log" >&2; fail "dpkg-buildpackage failed; the log is $folder/build.log"; }
rm -rf "$tree"
changes=$folder/kalvex_${version}_$(dpkg-architecture --query DEB_HOST_ARCH).changes
[ -f "$changes" ] || fail "dpkg-buildpackage made no $changes"
echo "$changes"
