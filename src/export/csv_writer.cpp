#include "csv_writer.h"

QString CsvWriter::QuoteField(const QString& field) {
    const bool needsQuotes = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) ||
                             field.contains(QLatin1Char('\r')) || field.contains(QLatin1Char('\n'));
    if (!needsQuotes)
        return field;
    QString quoted = field;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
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
