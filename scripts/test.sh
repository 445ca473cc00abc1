#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Set up (see setup.sh), then run every test. The window tests run offscreen.
#
#   bash scripts/test.sh                   the normal build in build/, then the
#                                          web page's tests (test-web.sh) where
#                                          its set-up succeeds
#   bash scripts/test.sh --sanitize        the same tests built with AddressSanitizer
#                                          and UndefinedBehaviorSanitizer in build-asan/
#   bash scripts/test.sh --sanitize=thread the worker and window-run tests built with
#                                          ThreadSanitizer in build-tsan/
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache (where installed) hashes the paths inside the tree relative to it,
# so another clone of the tree reuses what this one compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
mode="${1:-}"
case "$mode" in
  "" | --sanitize | --sanitize=thread) ;;
  *)
    echo "usage: bash scripts/test.sh [--sanitize | --sanitize=thread]" >&2
    exit 2
    ;;
esac
# In CI (CI=true) the build treats compiler warnings as errors.
if [ "${CI:-}" = "true" ]; then
  export DUVA_WARNINGS_AS_ERRORS=ON
fi
bash scripts/setup.sh

if [ -z "$mode" ]; then
  ctest --test-dir build --output-on-failure -j 2
  # The web page's tests too, where the browser build can be set up
  # (DUVA_WEB_TESTS=0 leaves them out: CI runs them as a stage of their own).
  if [ "${DUVA_WEB_TESTS:-1}" != "0" ]; then
    bash scripts/test-web.sh --if-available
  fi
  exit 0
fi

launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

# configure_sanitized FOLDER SANITIZERS: a build with -fsanitize=SANITIZERS,
# configured once.
configure_sanitized() {
  [ -f "$1/build.ninja" ] && return 0
  cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" \
    -DCMAKE_CXX_FLAGS="-fsanitize=$2 -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=$2" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=$2" \
    -DDUVA_BUILD_BENCH=OFF "${launcher[@]}"
}

if [ "$mode" = "--sanitize=thread" ]; then
  # The tests with a worker thread, and only what they link.
  tsan_tests=(tst_run_thread tst_form1_run tst_form1_runcontrol tst_form1_runstart)
  configure_sanitized build-tsan thread
  cmake --build build-tsan -j 2 --target "${tsan_tests[@]}"
  # Each test reads its TSAN_OPTIONS (the suppressions) from cmake/DuvaTest.cmake.
  regex="^($(IFS='|'; echo "${tsan_tests[*]}"))\$"
  ctest --test-dir build-tsan --output-on-failure -j 2 -R "$regex"
  exit 0
fi

configure_sanitized build-asan address,undefined
cmake --build build-asan -j "$(nproc)"

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-asan --output-on-failure -j 2
