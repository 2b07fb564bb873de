#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite through CTest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

kalvex_install_packages "${kalvex_packages_build[@]}" "${kalvex_packages_test[@]}"
kalvex_build build -DKALVEX_WERROR=ON
export LC_ALL=C
ctest --test-dir build --output-on-failure -j "$(nproc)"
