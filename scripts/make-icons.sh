#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the PNG icons from the scalable one (needs rsvg-convert from
# librsvg2-bin). The PNGs are kept in the repository, so a build does not
# need this; run it after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")/../data/icons/hicolor"
id=io.github.duvadovudiva.Duvadovudiva
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" "scalable/apps/$id.svg" -o "${size}x${size}/apps/$id.png"
done
