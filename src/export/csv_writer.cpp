// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/csv_writer.h"

#include "model/csv_field.h"

QString CsvWriter::QuoteField(const QString& field) {
    return QString::fromStdString(duva::CsvField(field.toStdString()));
}

QByteArray CsvWriter::Encode(const SheetData& sheet) {
    QByteArray out("\xEF\xBB\xBF");
    const UsedRange used = sheet.Used();
    if (used.empty)
        return out;
    auto it = sheet.Cells().begin();
    const auto end = sheet.Cells().end();
    for (int row = 0; row <= used.lastRow; ++row) {
        QString line;
        for (int col = 0; col <= used.lastCol; ++col) {
            if (col > 0)
                line += QLatin1Char(',');
            if (it != end && it->first == std::make_pair(row, col)) {
                line += QuoteField(it->second.text);
                ++it;
            }
        }
        line += QLatin1String("\r\n");
        out += line.toUtf8();
    }
    return out;
}
