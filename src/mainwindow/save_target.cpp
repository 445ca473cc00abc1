// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/save_target.h"

#include "export/sheet_file.h"
#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

bool ConfirmSaveTarget(QWidget* parent, const QString& target) {
    CheckSaveTarget(target);
    const QFileInfo existing(target);
    if (!existing.exists() || existing.isDir())
        return true; // nothing to replace; a folder fails at the save
    return duva::ui::ConfirmOkCancel(
        parent,
        QCoreApplication::translate("SaveTarget", "「%1」は既にあります。\n置き換えますか？")
            .arg(existing.fileName()));
}
