#include "file_save.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString CannotSave(const QString& fileName, const QString& reason) {
    return QStringLiteral("ファイル「%1」を保存できませんでした（%2）")
        .arg(QDir::toNativeSeparators(fileName), reason);
}

// Why a file could not be created at `fileName`, in words the user can act on.
QString OpenFailureReason(const QString& fileName) {
    const QFileInfo target(fileName);
    const QFileInfo folder(target.absolutePath());
    if (target.isDir())
        return QStringLiteral("同じ名前のフォルダがあります");
    if (!folder.exists())
        return QStringLiteral("保存先のフォルダがありません");
    if (!folder.isDir())
        return QStringLiteral("保存先がフォルダではありません");
    if (!folder.isWritable())
        return QStringLiteral("保存先のフォルダに書き込む権限がありません");
    if (target.exists() && !target.isWritable())
        return QStringLiteral("ファイルが書き込み禁止です");
    return QStringLiteral("ファイルを作成できません");
}

} // namespace

FileSaveError::FileSaveError(const QString& message) : std::runtime_error(message.toStdString()) {}

void SaveFileBytes(const QString& fileName, const QByteArray& bytes) {
    if (fileName.isEmpty())
        throw FileSaveError(QStringLiteral("ファイル名がありません"));
    // Only a regular file (or a link to one) is replaced. A named pipe or a
    // device of that name would become a plain file, and a pipe nobody reads
    // would hold the window until someone does.
    const QFileInfo existing(fileName);
    if (existing.exists() && !existing.isDir() && !existing.isFile())
        throw FileSaveError(CannotSave(fileName, QStringLiteral("通常のファイルではありません")));
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw FileSaveError(CannotSave(fileName, OpenFailureReason(fileName)));
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        throw FileSaveError(CannotSave(
            fileName,
            QStringLiteral("書き込みに失敗しました。ディスクがいっぱいの可能性があります")));
    }
    if (!file.commit())
        throw FileSaveError(CannotSave(fileName, QStringLiteral("ファイルを書き込めませんでした。"
                                                                "ディスクがいっぱいか、ファイルが"
                                                                "使用中の可能性があります")));
}
