#!/usr/bin/env bash
# Makes the Debian package of the laboratory from a build of its own in build-package/: the
# program without the tests, installed under /usr by CPack (cmake/Packaging.cmake), with its
# Depends found by dpkg-shlibdeps. Installs what is missing first, as ./run.sh does. Prints the
# package's path, build-package/kalvex_<version>_amd64.deb.
#
# Usage: scripts/package.sh
# Install it with its dependencies: sudo apt-get install ./build-package/kalvex_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

readonly folder=build-package

kalvex_install_packages "${kalvex_packages_build[@]}" "${kalvex_packages_package[@]}"
kalvex_build "$folder" -DKALVEX_TESTS=OFF
rm -f "$folder"/kalvex_*.deb
(cd "$folder" && cpack -G DEB >/dev/null)
package=("$folder"/kalvex_*.deb)
[ -f "${package[0]}" ] || { echo "error: cpack made no package in $folder" >&2; exit 1; }
echo "$(pwd)/${package[0]}"
