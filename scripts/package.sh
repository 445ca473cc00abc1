#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package build/duvadovudiva_<version>_<arch>.deb with CPack.
#   bash scripts/package.sh          set up and build (see setup.sh), then package
#   bash scripts/package.sh --check  also validate the desktop entry, the
#                                    AppStream data, the manual pages and the
#                                    licence, run lintian, and run the
#                                    installed programs from a scratch root
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
case "${1:-}" in
  "") ;;
  --check) check=1 ;;
  *) echo "usage: bash scripts/package.sh [--check]" >&2; exit 1 ;;
esac

packages=(dpkg-dev file gzip)
[ "$check" -eq 1 ] && packages+=(lintian desktop-file-utils appstream groff-base)
bash scripts/install-packages.sh "${packages[@]}"

bash scripts/setup.sh
rm -f build/duvadovudiva_*.deb
# A package is built with files owned by root and the usual permissions,
# whatever the umask of the one who builds it.
(umask 022 && cd build && cpack -G DEB >cpack.log 2>&1) || { cat build/cpack.log >&2; exit 1; }
deb=$(ls build/duvadovudiva_*.deb)
echo "built $deb"
[ "$check" -eq 1 ] || exit 0

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg -x "$deb" "$scratch/root"
id=io.github.duvadovudiva.Duvadovudiva
desktop-file-validate "$scratch/root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$scratch/root/usr/share/metainfo/$id.metainfo.xml"
# Errors fail the check; warnings are printed for the reader.
lintian --fail-on error "$deb"

fail() { echo "$*" >&2; exit 1; }

# The licence: GPL-3.0-or-later in the AppStream data and in Debian's
# machine-readable copyright file, where Debian expects it.
grep -q '<project_license>GPL-3.0-or-later</project_license>' \
  "$scratch/root/usr/share/metainfo/$id.metainfo.xml" || fail "metainfo: no project_license GPL-3.0-or-later"
copyright="$scratch/root/usr/share/doc/duvadovudiva/copyright"
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright: not in the machine-readable format"
grep -qx 'License: GPL-3+' "$copyright" || fail "copyright: the project's licence is not GPL-3+"
grep -q '^License: none' "$copyright" && fail "copyright: says no licence has been granted"

# The manual pages format without a single warning: the English ones also
# as plain ASCII (LANG=C man), the Japanese ones from UTF-8.
for page in duvadovudiva duvadovudiva-sweep duvadovudiva-fit; do
  en="$scratch/root/usr/share/man/man1/$page.1.gz"
  ja="$scratch/root/usr/share/man/ja/man1/$page.1.gz"
  for device in utf8 ascii; do
    warnings=$(gzip -dc "$en" | groff -ww -z -man -T"$device" 2>&1)
    [ -z "$warnings" ] || fail "$en (-T$device): $warnings"
  done
  warnings=$(gzip -dc "$ja" | groff -ww -z -man -Kutf8 -Tutf8 2>&1)
  [ -z "$warnings" ] || fail "$ja: $warnings"
done

# The window program answers --version on the terminal with no display.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$scratch/root/usr/bin/duvadovudiva" --version |
  grep -qx "duvadovudiva [0-9.]*" || fail "duvadovudiva --version did not answer"

# The installed tool runs from the scratch root with the version and a sweep.
sweep="$scratch/root/usr/bin/duvadovudiva-sweep"
"$sweep" --version
"$sweep" --format csv --donor-density 1e15,1e16 --step 5 --end 40 -o "$scratch/rows.csv"
head -n 1 "$scratch/rows.csv" | grep -qx 'donor-density,T(K),1000/T(1/K),n(cm^-3),p(cm^-3),EF(eV),Eg(eV),degenerate'
rows=$(wc -l <"$scratch/rows.csv")
[ "$rows" -eq 15 ] || { echo "expected 15 lines in the sweep, got $rows" >&2; exit 1; }
# The fit tool fits the sweep's own table back.
fit="$scratch/root/usr/bin/duvadovudiva-fit"
"$fit" --version
"$sweep" --format csv --donor-level 45 --donor-density 1e15 --start 20 --end 300 --step 20 \
  -o "$scratch/data.csv"
"$fit" "$scratch/data.csv" --donor-level 40 --donor-density 1e15 --fit donor-level --format csv |
  grep -q '^donor-level,4[45]\.[0-9]'
for f in usr/bin/duvadovudiva usr/bin/duvadovudiva-fit usr/share/man/man1/duvadovudiva-fit.1.gz \
    usr/share/man/ja/man1/duvadovudiva-fit.1.gz usr/share/man/man1/duvadovudiva.1.gz \
    usr/share/man/man1/duvadovudiva-sweep.1.gz usr/share/man/ja/man1/duvadovudiva.1.gz \
    usr/share/man/ja/man1/duvadovudiva-sweep.1.gz usr/share/icons/hicolor/scalable/apps/$id.svg \
    usr/share/icons/hicolor/16x16/apps/$id.png usr/share/icons/hicolor/256x256/apps/$id.png; do
  [ -f "$scratch/root/$f" ] || { echo "missing from the package: /$f" >&2; exit 1; }
done
echo "package checks passed: $deb"
