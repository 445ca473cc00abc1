#include "standin_state.h"

#include "export_error.h"

#include <QClipboard>
#include <QGuiApplication>

void StandinState::CheckRunning() const {
    if (quit)
        throw ExportError(QStringLiteral("表計算アプリケーションは既に終了しています。"));
}

QString StandinState::ClipboardText() const {
    if (clipboard)
        return clipboard();
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw ExportError(QStringLiteral("クリップボードを読み取れません。"));
    return QGuiApplication::clipboard()->text();
}
