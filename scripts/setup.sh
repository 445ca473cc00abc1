#!/usr/bin/env bash
# Installs what is missing from Debian's packages, then configures and builds
# everything into build/. Does nothing slow when all is already there.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  libqcustomplot-dev libgsf-1-dev libbenchmark-dev libfreexl-dev
  fonts-ipafont-gothic fonts-ipafont-mincho fontconfig
  qt6-translations-l10n
  qt6-svg-dev
  libgsl-dev
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ! -f build/build.ninja ] || [ -n "${DUVA_WARNINGS_AS_ERRORS:-}" ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DDUVA_WARNINGS_AS_ERRORS="${DUVA_WARNINGS_AS_ERRORS:-OFF}"
fi
cmake --build build -j "$(nproc)"
