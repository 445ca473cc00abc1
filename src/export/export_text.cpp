#include "export_text.h"

QString BuildExportText(const CellReader& cellReader) {
    QString text;
    // 6000 cells of at most a few tens of characters each.
    text.reserve(kExportRows * (kExportColumns + 1) * 8);
    for (int row = 0; row < kExportRows; ++row) {
        for (int col = 0; col < kExportColumns; ++col) {
            text += cellReader(col, row);
            text += QLatin1Char('\t');
        }
        text += QLatin1Char('\n');
    }
    return text;
}
