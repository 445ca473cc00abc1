#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing from Debian's packages, then configures and builds
# everything into build/. Does nothing slow when all is already there.
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache (where installed) hashes the paths inside the tree relative to it,
# so another clone of the tree reuses what this one compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"

packages=(
  g++ cmake ninja-build pkg-config ccache clang-format
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  libqcustomplot-dev libgsf-1-dev libbenchmark-dev libfreexl-dev
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-dejavu-core fontconfig
  qt6-translations-l10n
  qt6-svg-dev
  libgsl-dev
  liborcus-dev libixion-dev libboost-dev
  libxlsxwriter-dev python3-openpyxl
  qt6-l10n-tools qt6-tools-dev gettext locales
)
bash scripts/install-packages.sh "${packages[@]}"
# Both languages are tested: the Japanese locale is made where it is missing,
# and a German one, whose decimal comma the number tests must not pick up.
bash scripts/make-locale.sh ja_JP.UTF-8 de_DE.UTF-8

# ccache, where it is installed, makes rebuilds of unchanged files quick.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f build/build.ninja ] || [ -n "${DUVA_WARNINGS_AS_ERRORS:-}" ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DDUVA_WARNINGS_AS_ERRORS="${DUVA_WARNINGS_AS_ERRORS:-OFF}" "${launcher[@]}"
fi
cmake --build build -j "$(nproc)"
