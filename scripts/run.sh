#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Set up (see setup.sh), then start the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
exec ./build/bin/duvadovudiva "$@"
