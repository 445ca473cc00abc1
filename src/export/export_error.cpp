// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/export_error.h"

#include <QCoreApplication>
#include <QDir>

ExportError::ExportError(const QString& message)
    : std::runtime_error(message.toUtf8().toStdString()) {}

ExportError ExportError::CannotSave(const QString& fileName, const QString& reason) {
    return ExportError(
        QCoreApplication::translate("ExportError", "ファイル「%1」を保存できませんでした（%2）")
            .arg(QDir::toNativeSeparators(fileName), reason));
}
