#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the named UTF-8 locales (e.g. ja_JP.UTF-8) with localedef where the
# system does not have them yet (as root, or through sudo). Does nothing when
# they are all there.
#   bash scripts/make-locale.sh LOCALE...
set -euo pipefail
have=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | sed 's/utf-8/utf8/')
for name in "$@"; do
  lang=${name%%.*}
  wanted=$(printf '%s.utf8' "$lang" | tr '[:upper:]' '[:lower:]')
  if ! grep -qx "$wanted" <<<"$have"; then
    echo "making the locale $name"
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" localedef -i "$lang" -f UTF-8 "$lang.UTF-8"
  fi
done
