#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The English translation of the window, translations/duvadovudiva_en.ts,
# must be complete and up to date with the texts of src/ and forms/, and the
# batch tools' Japanese catalogue, tools/po/ja.po, must translate every text
# the tools mark with Tr() or N_().
#
#   bash scripts/check-translations.sh           fails when lupdate would change
#                                                the file or an entry is unfinished
#   bash scripts/check-translations.sh --update  runs lupdate on the file itself;
#                                                new texts appear unfinished
#
# Source locations are not kept in the file (-locations none), so moving a
# text in the code does not make the file out of date.
set -euo pipefail
cd "$(dirname "$0")/.."
ts=translations/duvadovudiva_en.ts
mode="${1:-}"
case "$mode" in
  "" | --update) ;;
  *)
    echo "usage: bash scripts/check-translations.sh [--update]" >&2
    exit 2
    ;;
esac

lupdate="${LUPDATE:-}"
if [ -z "$lupdate" ]; then
  for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" \
                   "$(command -v lupdate || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then
      lupdate=$candidate
      break
    fi
  done
fi
if [ -z "$lupdate" ]; then
  echo "check-translations: lupdate not found (Debian: qt6-l10n-tools)" >&2
  exit 2
fi
for tool in xgettext msgcmp; do
  if ! command -v "$tool" >/dev/null; then
    echo "check-translations: $tool not found (Debian: gettext)" >&2
    exit 2
  fi
done

# The Qt-free model marks its messages with duva::ModelText::Tr, read as tr()
# in the context duva::ModelText. lupdate's remarks that this context has no
# Q_OBJECT and that a std::string return type is no class it knows are
# expected and left out.
#
# The web page's own texts (data-tr="..." in web/src/index.html, tr("...")
# and N_("...") in its scripts, as web/build.mjs reads them) are handed to
# lupdate as a generated list in the context "Page", so their English lives
# in the same file; so are the texts the model's tables mark
# ModelTextNoop("..."), in the context duva::ModelText.
page_texts=$(mktemp --suffix=.cpp)
trap 'rm -f "$page_texts"' EXIT
if [ -d web/src ]; then
  python3 - "$page_texts" <<'PY'
import html, json, pathlib, re, sys
texts = set()
src = pathlib.Path("web/src")
for m in re.finditer(r'data-tr(?:-[a-z]+)?="([^"]*)"', (src / "index.html").read_text("utf-8")):
    texts.add(html.unescape(m.group(1)))
for f in sorted(src.glob("*.js")):
    for m in re.finditer(r'\b(?:tr|N_)\("((?:[^"\\]|\\.)*)"', f.read_text("utf-8")):
        texts.add(json.loads('"' + m.group(1) + '"'))
with open(sys.argv[1], "w", encoding="utf-8") as out:
    for t in sorted(texts):
        out.write('QT_TRANSLATE_NOOP("Page", %s);\n' % json.dumps(t, ensure_ascii=False))
PY
fi
# The model's tables mark their Japanese texts ModelTextNoop("...").
python3 - "$page_texts" <<'PY'
import json, pathlib, re, sys
texts = set()
for f in sorted(pathlib.Path("src/model").glob("*.cpp")):
    for m in re.finditer(r'\bModelTextNoop\("((?:[^"\\]|\\.)*)"\)', f.read_text("utf-8")):
        texts.add(json.loads('"' + m.group(1) + '"'))
with open(sys.argv[1], "a", encoding="utf-8") as out:
    for t in sorted(texts):
        out.write('QT_TRANSLATE_NOOP("duva::ModelText", %s);\n' % json.dumps(t, ensure_ascii=False))
PY
run_lupdate() {
  "$lupdate" -silent -locations none -no-obsolete -source-language ja -target-language en \
    -tr-function-alias tr+=Tr src forms "$page_texts" -ts "$1" \
    2> >(grep -v -e "Class 'duva::ModelText' lacks Q_OBJECT macro" \
                 -e "Qualifying with unknown namespace/class ::std$" >&2)
}

if [ "$mode" = --update ]; then
  run_lupdate "$ts"
  echo "$ts updated; translate the entries marked unfinished"
  exit 0
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp" "$page_texts"' EXIT
cp "$ts" "$tmp/duvadovudiva_en.ts"
run_lupdate "$tmp/duvadovudiva_en.ts"
status=0
if ! cmp -s "$ts" "$tmp/duvadovudiva_en.ts"; then
  echo "check-translations: $ts is out of date with the sources;" \
       "run 'bash scripts/check-translations.sh --update' and translate:" >&2
  diff -u "$ts" "$tmp/duvadovudiva_en.ts" >&2 || true
  status=1
fi
unfinished=$(grep -c 'type="unfinished"' "$tmp/duvadovudiva_en.ts" || true)
if [ "$unfinished" -ne 0 ]; then
  echo "check-translations: $unfinished unfinished entries:" >&2
  grep -B2 'type="unfinished"' "$tmp/duvadovudiva_en.ts" | grep '<source>' >&2 || true
  status=1
fi

# A model text whose namespace lupdate lost lands in a context "ModelText",
# which neither the window nor the tools look up: it would stay Japanese.
# Writing the call as duva::ModelText::Tr(...) gives lupdate the namespace.
if grep -q '<name>ModelText</name>' "$tmp/duvadovudiva_en.ts"; then
  echo "check-translations: texts in the context ModelText (write duva::ModelText::Tr):" >&2
  awk '/<name>ModelText<\/name>/{on=1} on && /<\/context>/{on=0} on && /<source>/' \
    "$tmp/duvadovudiva_en.ts" >&2
  status=1
fi

# The tools: every marked text has its Japanese text (gettext's msgcmp).
# The parameter catalogue of the model holds the tools' option help.
LC_ALL=C.UTF-8 xgettext --from-code=UTF-8 --keyword=Tr --keyword=N_ --keyword=ToolText \
  --package-name=duvadovudiva -o "$tmp/duvadovudiva.pot" \
  $(find tools -name '*.cpp' -o -name '*.h' | sort) src/model/parameter_catalogue.cpp
if ! LC_ALL=C.UTF-8 msgcmp tools/po/ja.po "$tmp/duvadovudiva.pot" 2>"$tmp/msgcmp.txt"; then
  echo "check-translations: tools/po/ja.po lacks texts of the tools:" >&2
  grep -v 'warning: this message is not used' "$tmp/msgcmp.txt" >&2 || true
  status=1
fi
exit $status
