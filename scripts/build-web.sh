#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page into build-web/site: the set-up (setup-web.sh), the
# model in WebAssembly (emcmake, build-web/), then the page (web/, npm and
# esbuild).
#
#   bash scripts/build-web.sh
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
gsl="$(bash scripts/setup-web.sh | tail -1)"
# Debian's emcc runs its optimizer under Node with Debian's acorn.
export NODE_PATH=/usr/share/nodejs
if [ ! -f build-web/build.ninja ] || [ -n "${DUVA_WARNINGS_AS_ERRORS:-}" ]; then
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DDUVA_BUILD_WEB=ON -DDUVA_BUILD_GUI=OFF -DDUVA_BUILD_TESTS=OFF -DDUVA_BUILD_BENCH=OFF \
    -DDUVA_WEB_GSL="$gsl" -DDUVA_WARNINGS_AS_ERRORS="${DUVA_WARNINGS_AS_ERRORS:-OFF}"
fi
cmake --build build-web -j "${DUVA_WEB_JOBS:-2}"
# The page: npm's packages as package-lock.json names them, then the site.
cd web
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund
fi
node build.mjs --model ../build-web/bin --out ../build-web/site
