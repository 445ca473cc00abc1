#include "sheet_file.h"

#include "csv_writer.h"
#include "export_error.h"
#include "xls_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString CannotSave(const QString& fileName, const QString& reason) {
    return QStringLiteral("ファイル「%1」を保存できませんでした。%2")
        .arg(QDir::toNativeSeparators(fileName), reason);
}

// Why a file could not be created at `fileName`, in words the user can act on.
QString OpenFailureReason(const QString& fileName) {
    const QFileInfo target(fileName);
    const QFileInfo folder(target.absolutePath());
    if (target.isDir())
        return QStringLiteral("同じ名前のフォルダがあります。");
    if (!folder.exists())
        return QStringLiteral("保存先のフォルダがありません。");
    if (!folder.isDir())
        return QStringLiteral("保存先がフォルダではありません。");
    if (!folder.isWritable())
        return QStringLiteral("保存先のフォルダに書き込む権限がありません。");
    return QStringLiteral("ファイルを作成できません。");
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
            QStringLiteral(
                "この形式には対応していません（拡張子は .xls か .csv にしてください）。")));
    }

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw ExportError(CannotSave(fileName, OpenFailureReason(fileName)));
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        throw ExportError(CannotSave(
            fileName,
            QStringLiteral("書き込みに失敗しました（ディスクがいっぱいの可能性があります）。")));
    }
    if (!file.commit())
        throw ExportError(
            CannotSave(fileName, QStringLiteral("ファイルを書き込めませんでした（ディスクがいっぱい"
                                                "か、ファイルが使用中の可能性があります）。")));
}
