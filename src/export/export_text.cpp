#include "export_text.h"

#include <algorithm>

int ExportRowCount(int reportRows) {
    return std::max(kExportRows, reportRows);
}

QString BuildExportText(const CellReader& cellReader, int rows) {
    QString text;
    // Cells of at most a few tens of characters each.
    text.reserve(qsizetype(rows) * (kExportColumns + 1) * 8);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < kExportColumns; ++col) {
            text += cellReader(col, row);
            text += QLatin1Char('\t');
        }
        text += QLatin1Char('\n');
    }
    return text;
}
