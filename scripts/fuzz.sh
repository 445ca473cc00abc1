#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer harnesses of tests/fuzz/ with clang into build-fuzz/
# (only the harnesses and the libraries they link: no window, no tests) and
# runs each for a fixed time, starting from its seed corpus in
# tests/fuzz/corpus/. Fails when any harness finds a crash, a sanitizer
# report or a broken check; the input that did it is kept in
# build-fuzz/crashes/ (run the harness on that file to see it again).
#
#   bash scripts/fuzz.sh [seconds]     seconds per harness, 30 by default
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache (where installed) hashes the paths inside the tree relative to it,
# so another clone of the tree reuses what this one compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
seconds="${1:-30}"
fuzzers=(fuzz_text_result_reader fuzz_numtext fuzz_sweep_cli fuzz_measured_table)

bash scripts/install-packages.sh clang-14 libclang-rt-14-dev cmake ninja-build pkg-config libgsl-dev \
  libfreexl-dev liborcus-dev libixion-dev libboost-dev

launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f build-fuzz/build.ninja ]; then
  CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
    -DDUVA_BUILD_FUZZ=ON -DDUVA_BUILD_GUI=OFF -DDUVA_BUILD_TESTS=OFF -DDUVA_BUILD_BENCH=OFF \
    "${launcher[@]}"
fi
cmake --build build-fuzz -j 2 --target "${fuzzers[@]}"

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p build-fuzz/crashes
failed=()
for f in "${fuzzers[@]}"; do
  name="${f#fuzz_}"
  # New inputs go to build-fuzz/corpus/; the committed seeds are only read.
  mkdir -p "build-fuzz/corpus/$name"
  echo "== $f: ${seconds} s"
  if ! "build-fuzz/bin/$f" "build-fuzz/corpus/$name" "tests/fuzz/corpus/$name" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
      -artifact_prefix="build-fuzz/crashes/$name-" -print_final_stats=1 \
      >"build-fuzz/$name.log" 2>&1; then
    tail -n 40 "build-fuzz/$name.log"
    failed+=("$f")
  else
    grep -E '^stat::number_of_executed_units|^Done' "build-fuzz/$name.log" || true
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs in build-fuzz/crashes/)" >&2
  exit 1
fi
echo "fuzzing found nothing"
