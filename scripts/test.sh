#!/usr/bin/env bash
# Set up (see setup.sh), then run every test. The window tests run offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
# In CI (CI=true) the build treats compiler warnings as errors.
if [ "${CI:-}" = "true" ]; then
  export DUVA_WARNINGS_AS_ERRORS=ON
fi
bash scripts/setup.sh
ctest --test-dir build --output-on-failure -j 2
