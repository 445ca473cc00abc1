#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page's tests: builds the page (build-web.sh, which sets up
# emscripten, Chromium and GSL for WebAssembly first), then runs its tests
# in headless Chromium against the desktop build's batch tool (build/, made
# by setup.sh).
#
#   bash scripts/test-web.sh                 fails when the set-up fails
#   bash scripts/test-web.sh --if-available  skips, saying so, when it fails
set -euo pipefail
cd "$(dirname "$0")/.."
# In CI (CI=true) the build treats compiler warnings as errors.
if [ "${CI:-}" = "true" ]; then
  export DUVA_WARNINGS_AS_ERRORS=ON
fi
if ! bash scripts/setup-web.sh >/dev/null; then
  if [ "${1:-}" = "--if-available" ]; then
    echo "test-web: the browser build cannot be set up here; the web page's tests did not run" >&2
    exit 0
  fi
  echo "test-web: scripts/setup-web.sh failed" >&2
  exit 1
fi
bash scripts/build-web.sh
ctest --test-dir build-web --output-on-failure
