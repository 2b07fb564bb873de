#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite through CTest; then the whole
# suite again under the address and undefined-behaviour sanitizers, the threaded tests without Qt
# under the thread sanitizer, and bounded fuzz runs of the dialog number reader and the journal's
# file reader; and the program with its tests compiled by clang as well, so that it builds with
# either compiler. Each build has its own folder.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

kalvex_install_packages "${kalvex_packages_build[@]}" "${kalvex_packages_test[@]}" \
    "${kalvex_packages_check[@]}"
export LC_ALL=C
jobs=$(nproc)

kalvex_build build -DKALVEX_WERROR=ON -DKALVEX_TESTS=ON
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== address and undefined-behaviour sanitizers (${SECONDS} s so far)"
kalvex_build build-asan -DKALVEX_WERROR=ON -DKALVEX_TESTS=ON -DKALVEX_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== thread sanitizer: lock, worker threads and model (tests/tsan says why no Qt) (${SECONDS} s so far)"
kalvex_build build-tsan --target kalvex_tsan_tests -- -DKALVEX_WERROR=ON -DKALVEX_TESTS=ON \
    -DKALVEX_SANITIZE_THREAD=ON
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
    ctest --test-dir build-tsan/tests/tsan --output-on-failure -j "$jobs"

echo "== fuzzing the dialog number reader and the journal's file reader (${SECONDS} s so far)"
kalvex_build build-fuzz -DKALVEX_WERROR=ON -DKALVEX_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14
ctest --test-dir build-fuzz --output-on-failure -j 2
echo "== the program and its tests compiled with clang (${SECONDS} s so far)"
kalvex_build build-clang -DKALVEX_WERROR=ON -DKALVEX_TESTS=ON -DCMAKE_CXX_COMPILER=clang++-14
echo "== all passed in ${SECONDS} s"
