#!/usr/bin/env bash
# Set up (see setup.sh), then start the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
exec ./build/bin/duvadovudiva "$@"
