// SPDX-License-Identifier: GPL-3.0-or-later
// The one failure type of the spreadsheet export and of the file writers: a
// call that cannot be carried out (unknown member, wrong argument count,
// unknown class, a sheet a format cannot hold, a file that cannot be
// written). what() is a Japanese message in UTF-8, ready to be shown to the
// user as it stands.
#pragma once

#include <QString>

#include <stdexcept>

class ExportError : public std::runtime_error {
  public:
    explicit ExportError(const QString& message);

    // "ファイル「<name>」を保存できませんでした（<reason>）", the name in the
    // platform's own separators.
    static ExportError CannotSave(const QString& fileName, const QString& reason);

    QString Message() const { return QString::fromUtf8(what()); }
};
