#!/usr/bin/env bash
# Builds the Debian package build/duvadovudiva_<version>_<arch>.deb with CPack.
#   bash scripts/package.sh          set up and build (see setup.sh), then package
#   bash scripts/package.sh --check  also validate the desktop entry and the
#                                    AppStream data, run lintian, and run the
#                                    installed tool from a scratch root
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
case "${1:-}" in
  "") ;;
  --check) check=1 ;;
  *) echo "usage: bash scripts/package.sh [--check]" >&2; exit 1 ;;
esac

packages=(dpkg-dev file gzip)
[ "$check" -eq 1 ] && packages+=(lintian desktop-file-utils appstream)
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

# The installed tool runs from the scratch root with the version and a sweep.
sweep="$scratch/root/usr/bin/duvadovudiva-sweep"
"$sweep" --version
"$sweep" --format csv --donor-density 1e15,1e16 --step 5 --end 40 -o "$scratch/rows.csv"
head -n 1 "$scratch/rows.csv" | grep -qx 'donor-density,T(K),1000/T(1/K),n(cm^-3),p(cm^-3),EF(eV),Eg(eV),degenerate'
rows=$(wc -l <"$scratch/rows.csv")
[ "$rows" -eq 15 ] || { echo "expected 15 lines in the sweep, got $rows" >&2; exit 1; }
for f in usr/bin/duvadovudiva usr/share/man/man1/duvadovudiva.1.gz \
    usr/share/man/man1/duvadovudiva-sweep.1.gz usr/share/icons/hicolor/scalable/apps/$id.svg \
    usr/share/icons/hicolor/16x16/apps/$id.png usr/share/icons/hicolor/256x256/apps/$id.png; do
  [ -f "$scratch/root/$f" ] || { echo "missing from the package: /$f" >&2; exit 1; }
done
echo "package checks passed: $deb"
