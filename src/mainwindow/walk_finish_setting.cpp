// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/walk_finish_setting.h"

#include <QSettings>

namespace {

const QString kFinishExactKey = QStringLiteral("walk/finishExact");

// Both names are given here, so the store does not depend on those set in QCoreApplication.
QSettings Settings() {
    return QSettings(QSettings::UserScope, QStringLiteral("duvadovudiva"),
                     QStringLiteral("duvadovudiva"));
}

} // namespace

bool SavedFinishExact() {
    return Settings().value(kFinishExactKey, false).toBool();
}

bool SaveFinishExact(bool on) {
    QSettings settings = Settings();
    settings.setValue(kFinishExactKey, on);
    // setValue only caches; syncing writes now, so the status can report a failure.
    settings.sync();
    return settings.status() == QSettings::NoError;
}
