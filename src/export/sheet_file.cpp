// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/sheet_file.h"

#include "export/csv_writer.h"
#include "export/export_error.h"
#include "export/xls_writer.h"
#include "export/xlsx_writer.h"
#include "model/save_failure.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// The folder a save of `fileName` writes into: that of the file a link leads
// to, since the link's target is what gets replaced.
QString WrittenFolder(const QString& fileName) {
    const QFileInfo target(fileName);
    if (target.exists() && target.isSymLink())
        return QFileInfo(target.canonicalFilePath()).absolutePath();
    return target.absolutePath();
}

// Whether `folder` lies on a file system mounted read-only; a folder that
// does not exist is not.
bool OnReadOnlyFileSystem(const QString& folder) {
    struct statvfs fs {};
    return ::statvfs(QFile::encodeName(folder).constData(), &fs) == 0 && (fs.f_flag & ST_RDONLY);
}

QString Reason(duva::SaveFailure failure) {
    return QString::fromStdString(duva::SaveFailureText(failure));
}

// Why a file could not be created at `fileName`, in words the user can act on.
QString OpenFailureReason(const QString& fileName) {
    const QFileInfo target(fileName);
    const QFileInfo folder(target.absolutePath());
    using duva::SaveFailure;
    if (target.isDir())
        return Reason(SaveFailure::FolderOfSameName);
    if (!folder.exists())
        return Reason(SaveFailure::NoFolder);
    if (!folder.isDir())
        return Reason(SaveFailure::NotAFolder);
    if (OnReadOnlyFileSystem(WrittenFolder(fileName)))
        return Reason(SaveFailure::ReadOnlyFileSystem);
    if (!folder.isWritable())
        return Reason(SaveFailure::FolderNotWritable);
    if (target.exists() && !target.isWritable())
        return Reason(SaveFailure::FileWriteProtected);
    return Reason(SaveFailure::CannotCreate);
}

} // namespace

void CheckSaveTarget(const QString& fileName) {
    if (fileName.isEmpty())
        throw ExportError(QCoreApplication::translate("ExportError", "ファイル名がありません"));
    // Only a regular file (or a link to one) is replaced. A named pipe or a
    // device of that name would become a plain file, and a pipe nobody reads
    // would hold the window until someone does.
    const QFileInfo existing(fileName);
    if (existing.exists() && !existing.isDir() && !existing.isFile())
        throw ExportError::CannotSave(fileName, Reason(duva::SaveFailure::NotRegularFile));
    if (OnReadOnlyFileSystem(WrittenFolder(fileName)))
        throw ExportError::CannotSave(fileName, Reason(duva::SaveFailure::ReadOnlyFileSystem));
}

void SaveFileBytes(const QString& fileName, const QByteArray& bytes) {
    CheckSaveTarget(fileName);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw ExportError::CannotSave(fileName, OpenFailureReason(fileName));
    // QSaveFile keeps up to 16 KiB in its own buffer, so a small file meets
    // the disk only in commit(), and commit() renames the temporary file over
    // the target even when that last write failed (the old file would become
    // an empty one). Everything is therefore written, flushed and synced to
    // the disk here, each step checked; commit() is left with the rename.
    const bool written =
        file.write(bytes) == bytes.size() && file.flush() && ::fsync(file.handle()) == 0;
    if (!written) {
        file.cancelWriting();
        throw ExportError::CannotSave(fileName, Reason(duva::SaveFailure::WriteFailed));
    }
    if (!file.commit())
        throw ExportError::CannotSave(fileName, Reason(duva::SaveFailure::NotPutInPlace));
}

void SheetFile::Save(const SheetData& sheet, const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    QByteArray bytes;
    // The writers say why a sheet cannot be written; the file is named here.
    try {
        if (suffix == QLatin1String("xls"))
            bytes = XlsWriter::Encode(sheet);
        else if (suffix == QLatin1String("xlsx"))
            bytes = XlsxWriter::Encode(sheet);
        else if (suffix == QLatin1String("csv"))
            bytes = CsvWriter::Encode(sheet);
        else
            throw ExportError(QCoreApplication::translate(
                "ExportError",
                "この形式には対応していません。拡張子は .xls か .xlsx か .csv にしてください"));
    } catch (const ExportError& e) {
        throw ExportError::CannotSave(fileName, e.Message());
    }
    SaveFileBytes(fileName, bytes);
}
