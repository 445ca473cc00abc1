#include "sheet_file.h"

#include "csv_writer.h"
#include "export_error.h"
#include "file_save.h"
#include "xls_writer.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString CannotSave(const QString& fileName, const QString& reason) {
    return QStringLiteral("ファイル「%1」を保存できませんでした（%2）")
        .arg(QDir::toNativeSeparators(fileName), reason);
}
} // namespace

void SheetFile::Save(const SheetData& sheet, const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    QByteArray bytes;
    QString error;
    if (suffix == QLatin1String("xls")) {
        if (!XlsWriter::Encode(sheet, bytes, error))
            throw ExportError(CannotSave(fileName, error));
    } else if (suffix == QLatin1String("csv")) {
        bytes = CsvWriter::Encode(sheet);
    } else {
        throw ExportError(CannotSave(
            fileName,
            QStringLiteral("この形式には対応していません。拡張子は .xls か .csv にしてください")));
    }

    try {
        SaveFileBytes(fileName, bytes);
    } catch (const FileSaveError& e) {
        throw ExportError(QString::fromUtf8(e.what()));
    }
}
