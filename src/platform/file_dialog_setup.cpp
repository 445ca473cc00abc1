// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_dialog_setup.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QMimeDatabase>
#include <QScreen>
#include <QSettings>
#include <QTreeView>
#include <QUrl>

#include <sys/vfs.h>

#include <atomic>

namespace duva::ui {

namespace {

std::atomic<bool> g_english{false};

// The locale of the dialogs' sizes and dates.
const QLocale& DialogLocale() {
    static const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return g_english ? english : japanese;
}

// Magic numbers of statfs(2) for the kernel's file systems.
constexpr unsigned long kProcMagic = 0x9fa0;
constexpr unsigned long kSysfsMagic = 0x62656572;
constexpr unsigned long kDebugfsMagic = 0x64626720;
constexpr unsigned long kTracefsMagic = 0x74726163;

} // namespace

NameOnlyIconProvider::NameOnlyIconProvider() {
    // A folder's own icon setting lives in a file inside it.
    setOptions(DontUseCustomDirectoryIcons);
}

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const {
    if (info.isRoot())
        return icon(Drive);
    if (info.isDir())
        return icon(Folder);
    const QMimeType mime =
        QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    if (!mime.isDefault()) {
        QIcon themed = QIcon::fromTheme(mime.iconName());
        if (themed.isNull())
            themed = QIcon::fromTheme(mime.genericIconName());
        if (!themed.isNull())
            return themed;
    }
    return icon(File);
}

void SetFileDialogsEnglish(bool english) {
    g_english = english;
}

bool FileDialogsEnglish() {
    return g_english;
}

// Asked from the dialog's worker thread too: plain texts, no translator.
QString NameOnlyIconProvider::type(const QFileInfo& info) const {
    const bool english = g_english;
    if (info.isRoot())
        return english ? QStringLiteral("Drive") : QStringLiteral("ドライブ");
    if (info.isDir())
        return english ? QStringLiteral("Folder") : QStringLiteral("フォルダー");
    const QString suffix = info.suffix();
    if (suffix.isEmpty())
        return english ? QStringLiteral("File") : QStringLiteral("ファイル");
    return suffix.toUpper() + (english ? QStringLiteral(" File") : QStringLiteral(" ファイル"));
}

QString JapaneseFileColumns::Text(const QModelIndex& index) {
    const auto* model = qobject_cast<const QFileSystemModel*>(index.model());
    if (!model)
        return index.data().toString();
    switch (index.column()) {
    case 1:
        return model->isDir(index) ? QString()
                                   : DialogLocale().formattedDataSize(model->size(index));
    case 3:
        return DialogLocale().toString(model->lastModified(index), QLocale::ShortFormat);
    default:
        return index.data().toString();
    }
}

void JapaneseFileColumns::initStyleOption(QStyleOptionViewItem* option,
                                          const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = Text(index);
}

namespace {

class FileDialogGuard final : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QFileDialog*>(watched))
                if (!dynamic_cast<const NameOnlyIconProvider*>(dialog->iconProvider()))
                    dialog->setIconProvider(&provider_);
        return false;
    }

  private:
    NameOnlyIconProvider provider_;
};

} // namespace

void GuardEveryFileDialog() {
    static bool installed = false;
    if (installed || !QCoreApplication::instance())
        return;
    installed = true;
    // Lives as long as the application object, which outlives every dialog.
    QCoreApplication::instance()->installEventFilter(
        new FileDialogGuard(QCoreApplication::instance()));
}

void SetUpFileDialog(QFileDialog& dialog, NameOnlyIconProvider& provider) {
    dialog.setIconProvider(&provider);
    dialog.setOption(QFileDialog::DontUseCustomDirectoryIcons);
    dialog.setLocale(DialogLocale());

    if (auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        auto* columns = new JapaneseFileColumns(tree);
        tree->setItemDelegateForColumn(1, columns);
        tree->setItemDelegateForColumn(3, columns);
        // The name takes what the size, type and date leave.
        QHeaderView* header = tree->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int section = 1; section < header->count(); ++section)
            header->setSectionResizeMode(section, QHeaderView::ResizeToContents);
    }
    // Qt's first size leaves long names cut short; wider, as the screen allows.
    QSize size = dialog.size().expandedTo(QSize(820, 520));
    if (const QScreen* screen = dialog.screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    dialog.resize(size);
}

bool IsKernelFileSystem(const QString& folder) {
    struct statfs fs {};
    if (::statfs(QFile::encodeName(folder).constData(), &fs) != 0)
        return false;
    const auto type = static_cast<unsigned long>(fs.f_type);
    return type == kProcMagic || type == kSysfsMagic || type == kDebugfsMagic ||
           type == kTracefsMagic;
}

void LeaveFileDialog(QFileDialog& dialog) {
    if (IsKernelFileSystem(dialog.directory().absolutePath()))
        dialog.setDirectory(QDir::homePath());
}

void SettleFileDialogStart() {
    QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
    settings.beginGroup(QStringLiteral("FileDialog"));
    const QUrl lastVisited = settings.value(QStringLiteral("lastVisited")).toUrl();
    if (lastVisited.isLocalFile() && IsKernelFileSystem(lastVisited.toLocalFile()))
        settings.setValue(QStringLiteral("lastVisited"),
                          QUrl::fromLocalFile(QDir::homePath()).toString());
}

} // namespace duva::ui
