#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every tracked C++ file follows .clang-format, without changing
# any. Lists each place that differs and fails if there is one. Format a file
# with `clang-format -i FILE`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh clang-format git
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
if [ ${#files[@]} -eq 0 ]; then
  echo "check-format: no tracked C++ files" >&2
  exit 1
fi
clang-format --dry-run -Werror "${files[@]}"
echo "check-format: ${#files[@]} files follow .clang-format"
