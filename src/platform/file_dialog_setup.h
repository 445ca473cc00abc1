// SPDX-License-Identifier: GPL-3.0-or-later
// How the program's file dialogs (Qt's own widget dialog) are set up beyond
// their defaults: they decide file types by name only, never by reading a
// file, they size their columns to what they show, and they show sizes and
// dates in the window's language (Japanese unless English was chosen)
// whatever the locale the program was started in.
#pragma once

#include <QFileIconProvider>
#include <QStyledItemDelegate>

class QFileDialog;
class QFileInfo;

namespace duva::ui {

// Icons and type names from a file's name and what stat() tells, nothing
// else. Qt's own provider guesses types from file contents, and reading a
// file such as /proc/kmsg never returns. Safe to call from the dialog's
// worker thread.
class NameOnlyIconProvider final : public QFileIconProvider {
  public:
    NameOnlyIconProvider();
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    // "フォルダー", "ドライブ", "TXT ファイル" or, without an extension,
    // "ファイル"; in English "Folder", "Drive", "TXT File", "File".
    QString type(const QFileInfo& info) const override;
};

// The size and date columns of the detail view: the list's model formats
// them in the system locale; this shows them as a Japanese desktop does.
class JapaneseFileColumns final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The text shown for `index` of the dialog's file list (its own model's
    // index); empty for a folder's size.
    static QString Text(const QModelIndex& index);

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// Whether the file dialogs speak English (sizes, dates, type names) rather
// than Japanese; set when the window's language is installed.
void SetFileDialogsEnglish(bool english);
bool FileDialogsEnglish();

// Applies the above to a newly constructed `dialog`: the icon provider
// (which must outlive the dialog: declare it first), column sizes and texts.
void SetUpFileDialog(QFileDialog& dialog, NameOnlyIconProvider& provider);

// Called once the dialog has been answered, before it is destroyed: Qt
// opens the next dialog, in this run or the next, in the folder this one
// was left in, and it does so before SetUpFileDialog can replace the icon
// provider. A folder of the kernel's own file systems (/proc, /sys) is
// therefore not left as that folder; the home folder is.
void LeaveFileDialog(QFileDialog& dialog);

// Called before a dialog is constructed: a folder of those file systems
// left in Qt's saved dialog settings (by an earlier run or another Qt
// program) is replaced by the home folder there.
void SettleFileDialogStart();

// For file dialogs the program does not create itself (the print dialog's
// file browser): gives each one a NameOnlyIconProvider as it is shown.
// Called once, with the application object.
void GuardEveryFileDialog();

// True for a folder on a file system whose files may block a reader
// (/proc, /sys, debugfs, tracefs).
bool IsKernelFileSystem(const QString& folder);

} // namespace duva::ui
