// SPDX-License-Identifier: GPL-3.0-or-later
// What every save command of the window does between its file dialog and the
// write: refuse a name no save can write, then ask once before an existing
// file is replaced (the file dialog itself asks nothing).
#pragma once

class QString;
class QWidget;

// Throws ExportError for a name that cannot be saved whatever the user
// answers (CheckSaveTarget), before any question; otherwise asks whether to
// replace an existing file. False when the user declines.
bool ConfirmSaveTarget(QWidget* parent, const QString& target);
