#!/usr/bin/env bash
# Set up (see setup.sh), then run every test. The window tests run offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
ctest --test-dir build --output-on-failure -j 2
