// SPDX-License-Identifier: GPL-3.0-or-later
// SVG text names one font family, and a renderer that lacks it may drop the
// text. This names, for each family in the file, the family the program
// actually drew with, the family asked for, and a generic family:
//   font-family="ＭＳ Ｐ明朝"  ->  font-family="'IPAPMincho', 'ＭＳ Ｐ明朝', serif"
#pragma once

#include <QByteArray>
#include <QString>

QByteArray SvgWithFontFallbacks(const QByteArray& svg);

// The font-family list written for `family`.
QString FontFamilyList(const QString& family);
