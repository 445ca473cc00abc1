#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up the browser build: Debian's emscripten, Chromium and its driver,
# then GSL built for WebAssembly from Debian's source package into a cache
# folder (a second run finds it there and is quick). Runs as root, or with
# sudo, on Debian 12.
#
#   bash scripts/setup-web.sh      prints the GSL prefix as its last line
#
# The cache is $DUVA_WEB_CACHE, or ~/.cache/duvadovudiva-web.
set -euo pipefail
cd "$(dirname "$0")/.."

# xmllint (libxml2-utils): the page's tests read its SVG images with it.
bash scripts/install-packages.sh emscripten node-acorn chromium chromium-driver \
  dpkg-dev make libxml2-utils
# npm comes with Node.js (Debian's npm package where Node.js is Debian's own).
command -v npm >/dev/null 2>&1 || bash scripts/install-packages.sh npm

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

cache="${DUVA_WEB_CACHE:-$HOME/.cache/duvadovudiva-web}"
mkdir -p "$cache"
# Debian's emcc runs its optimizer under Node with Debian's acorn.
export NODE_PATH=/usr/share/nodejs

gsl_version="$(dpkg-query -W -f='${Version}' libgsl-dev 2>/dev/null || true)"
[ -n "$gsl_version" ] || gsl_version="$(apt-cache policy libgsl-dev | awk '/Candidate:/ {print $2}')"
prefix="$cache/gsl-$gsl_version"
if [ -f "$prefix/lib/libgsl.a" ]; then
  echo "$prefix"
  exit 0
fi

# apt-get source needs a deb-src line for this release.
if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources; then
  . /etc/os-release
  echo "adding deb-src lines for $VERSION_CODENAME"
  "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/duvadovudiva-src.sources >/dev/null <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $VERSION_CODENAME $VERSION_CODENAME-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  "${sudo_cmd[@]}" apt-get update -qq
fi

work="$cache/gsl-build"
rm -rf "$work"
mkdir -p "$work"
(cd "$work" && apt-get source -qq --download-only "gsl=${gsl_version%%-*}*" 2>/dev/null ||
  apt-get source -qq --download-only gsl)
(cd "$work" && dpkg-source -x --no-check ./*.dsc src >/dev/null)
src="$work/src"

# Only the parts the model links: the Fermi-Dirac integral (specfunc), the
# Brent root finder (roots), the nonlinear least squares with what it
# stands on (linear algebra, BLAS, vectors and matrices).
parts=(sys err ieee-utils complex block vector matrix permutation cblas blas
  linalg eigen poly roots specfunc multifit_nlinear multilarge_nlinear)
cd "$src"
# Cross compiling: configure runs none of its test programs.
emconfigure ./configure --quiet --host=wasm32-unknown-none --build="$(gcc -dumpmachine)" --disable-shared --enable-static --prefix="$prefix" \
  CFLAGS="-O2" >/dev/null
# The generated headers (gsl/*.h) first, then each part.
emmake make -s -C gsl >/dev/null
for p in "${parts[@]}"; do
  emmake make -s -j 2 -C "$p" >/dev/null
done
mkdir -p "$prefix/lib" "$prefix/include"
# One archive of the parts' archives.
{
  echo "CREATE $prefix/lib/libgsl.a.tmp"
  for p in "${parts[@]}"; do
    for a in "$p"/.libs/libgsl*.a; do echo "ADDLIB $a"; done
  done
  echo "SAVE"
  echo "END"
} | emar -M
emranlib "$prefix/lib/libgsl.a.tmp"
cp -rL gsl "$prefix/include/"
mv "$prefix/lib/libgsl.a.tmp" "$prefix/lib/libgsl.a"
rm -rf "$work"
echo "$prefix"
