// The one failure type of the spreadsheet export: a call that cannot be
// carried out (unknown member, wrong argument count, unknown class, a file
// that cannot be written). what() is a Japanese message in UTF-8, ready to be
// shown to the user as it stands.
#pragma once

#include <QString>

#include <stdexcept>

class ExportError : public std::runtime_error {
  public:
    explicit ExportError(const QString& message);

    QString message() const { return QString::fromUtf8(what()); }
};
