// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs.h"

#include "platform/file_dialog_setup.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QStringList>
#include <QTranslator>

namespace duva::ui {

namespace {

const QString kApplicationTitle = QStringLiteral("duvadovudiva");

// "desc|pattern|desc|pattern" -> Qt name filters. Qt finds the patterns in the
// last "(...)" of a filter, so a description that does not already end with
// its pattern in ASCII brackets gets them appended.
QStringList NameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString& pattern = parts[i + 1];
        const QString bracketed = QLatin1Char('(') + pattern + QLatin1Char(')');
        if (description.endsWith(bracketed))
            filters << description;
        else
            filters << description + QLatin1Char(' ') + bracketed;
    }
    return filters;
}

// A message box is as wide as its text and buttons need; a short text would
// leave too little room for the window's caption, which the window manager
// then cuts. The box is kept wide enough for the caption, the frame's
// buttons and its icon.
void WidenForCaption(QMessageBox& box) {
    constexpr int kFrameAllowance = 160;
    const int width =
        box.fontMetrics().horizontalAdvance(box.windowTitle()) * 3 / 2 + kFrameAllowance;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

// Shows `dialog` and returns the files chosen (none when cancelled) and the
// type they were chosen with. Both are read before the dialog leaves its
// folder: a name typed without a folder belongs to that folder.
QStringList RunFileDialog(QFileDialog& dialog, QString& nameFilter) {
    QStringList files;
    if (dialog.exec() == QDialog::Accepted)
        files = dialog.selectedFiles();
    nameFilter = dialog.selectedNameFilter();
    LeaveFileDialog(dialog);
    return files;
}

class QtDialogs final : public DialogHandler {
  public:
    void ShowMessage(QWidget* parent, const QString& text) override {
        QMessageBox box(QMessageBox::NoIcon, kApplicationTitle, text, QMessageBox::Ok, parent);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
        WidenForCaption(box);
        box.exec();
    }

    bool ConfirmOkCancel(QWidget* parent, const QString& text) override {
        QMessageBox box(QMessageBox::Question, QCoreApplication::translate("Dialogs", "確認"), text,
                        QMessageBox::Ok | QMessageBox::Cancel, parent);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
        box.button(QMessageBox::Cancel)
            ->setText(QCoreApplication::translate("Dialogs", "キャンセル"));
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
        WidenForCaption(box);
        return box.exec() == QMessageBox::Ok;
    }

    void ShowError(QWidget* parent, const QString& text) override {
        QMessageBox box(QMessageBox::Critical, kApplicationTitle, text, QMessageBox::Ok, parent);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
        WidenForCaption(box);
        box.exec();
    }

    QString GetSaveFileName(QWidget* parent, const QString& filter, int& filterIndex,
                            QString& lastName) override {
        NameOnlyIconProvider iconProvider;
        SettleFileDialogStart();
        QFileDialog dialog(parent, QCoreApplication::translate("Dialogs", "名前を付けて保存"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        SetUpFileDialog(dialog, iconProvider);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // The caller asks before replacing, once it has settled the name's
        // extension: one question, whatever the user typed.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setFileMode(QFileDialog::AnyFile);
        const QStringList filters = NameFilters(filter);
        dialog.setNameFilters(filters);
        if (filterIndex >= 1 && filterIndex <= filters.size())
            dialog.selectNameFilter(filters[filterIndex - 1]);
        if (!lastName.isEmpty())
            dialog.selectFile(lastName);
        QString nameFilter;
        const QStringList files = RunFileDialog(dialog, nameFilter);
        if (files.isEmpty())
            return {};
        filterIndex = int(filters.indexOf(nameFilter)) + 1;
        lastName = files.constFirst();
        return lastName;
    }

    QString GetOpenFileName(QWidget* parent, const QString& filter, QString& lastName) override {
        NameOnlyIconProvider iconProvider;
        SettleFileDialogStart();
        QFileDialog dialog(parent, QCoreApplication::translate("Dialogs", "ファイルを開く"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        SetUpFileDialog(dialog, iconProvider);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters(NameFilters(filter));
        if (!lastName.isEmpty())
            dialog.selectFile(lastName);
        QString nameFilter;
        const QStringList files = RunFileDialog(dialog, nameFilter);
        if (files.isEmpty())
            return {};
        lastName = files.constFirst();
        return lastName;
    }
};

QtDialogs& RealDialogs() {
    static QtDialogs dialogs;
    return dialogs;
}

DialogHandler* g_handler = nullptr;

} // namespace

int DialogHandler::ExecDialog(QDialog& dialog) {
    return dialog.exec();
}

void SetDialogHandler(DialogHandler* handler) {
    g_handler = handler;
}

DialogHandler& CurrentDialogHandler() {
    return g_handler ? *g_handler : RealDialogs();
}

int ExecDialog(QDialog& dialog) {
    return CurrentDialogHandler().ExecDialog(dialog);
}

void ShowMessage(QWidget* parent, const QString& text) {
    CurrentDialogHandler().ShowMessage(parent, text);
}

bool ConfirmOkCancel(QWidget* parent, const QString& text) {
    return CurrentDialogHandler().ConfirmOkCancel(parent, text);
}

void ShowError(QWidget* parent, const QString& text) {
    CurrentDialogHandler().ShowError(parent, ErrorDisplayText(text));
}

QString GetSaveFileName(QWidget* parent, const QString& filter, int& filterIndex,
                        QString& lastName) {
    const QString chosen =
        CurrentDialogHandler().GetSaveFileName(parent, filter, filterIndex, lastName);
    if (!chosen.isEmpty())
        filterIndex = FilterIndexForName(filter, chosen, filterIndex);
    return chosen;
}

namespace {

// Whether one of the patterns of a filter entry ("*.png", "*.jpg;*.jpeg")
// names the extension `fileName` ends with. Only plain "*.ext" patterns
// count: "*" or "*.*" name no type.
bool PatternNamesExtension(const QString& patterns, const QString& fileName) {
    static const QRegularExpression separators(QStringLiteral("[;\\s]+"));
    for (const QString& pattern : patterns.split(separators, Qt::SkipEmptyParts)) {
        if (!pattern.startsWith(QLatin1String("*.")))
            continue;
        const QString dotted = pattern.mid(1);
        if (dotted.size() < 2 || dotted.contains(QLatin1Char('*')) ||
            dotted.contains(QLatin1Char('?')) || dotted.contains(QLatin1Char('[')))
            continue;
        if (fileName.size() > dotted.size() && fileName.endsWith(dotted, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

int FilterIndexForName(const QString& filter, const QString& name, int filterIndex) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    const QString fileName = QFileInfo(name).fileName();
    const auto patternsOf = [&](int index) { return parts.value(2 * index - 1); };
    const int types = int(parts.size() / 2);
    if (filterIndex >= 1 && filterIndex <= types &&
        PatternNamesExtension(patternsOf(filterIndex), fileName))
        return filterIndex;
    for (int index = 1; index <= types; ++index)
        if (PatternNamesExtension(patternsOf(index), fileName))
            return index;
    return filterIndex;
}

QString GetOpenFileName(QWidget* parent, const QString& filter, QString& lastName) {
    return CurrentDialogHandler().GetOpenFileName(parent, filter, lastName);
}

QString ErrorDisplayText(const QString& text) {
    // A text that already ends a sentence gets no second full stop; a
    // Japanese one ends with the Japanese full stop.
    if (text.isEmpty())
        return QStringLiteral(".");
    const QChar last = text.back();
    if (last == QLatin1Char('.') || last == QChar(0x3002) || last == QChar(0xFF01) ||
        last == QChar(0xFF1F))
        return text;
    if (last.unicode() < 0x80)
        return text + QLatin1Char('.');
    return text + QChar(0x3002);
}

namespace {

// The few texts of the standard dialogs that Qt's own Japanese translation
// leaves in English: the file dialogs' type column words for folders,
// drives and files, and the print dialog's page list and two-sided
// printing. Asked before Qt's translation; anything else passes through to
// it.
class UntranslatedQtTexts : public QTranslator {
  public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override {
        static const struct {
            const char* context;
            const char* source;
            const char* text;
        } kTexts[] = {
            {"QAbstractFileIconProvider", "Folder", "フォルダー"},
            {"QAbstractFileIconProvider", "Drive", "ドライブ"},
            {"QAbstractFileIconProvider", "File", "ファイル"},
            {"QAbstractFileIconProvider", "%1 File", "%1 ファイル"},
            {"QAbstractFileIconProvider", "File Folder", "ファイル フォルダー"},
            {"QAbstractFileIconProvider", "Alias", "エイリアス"},
            {"QAbstractFileIconProvider", "Shortcut", "ショートカット"},
            {"QAbstractFileIconProvider", "Unknown", "不明"},
            {"QFileSystemModel", "Folder", "フォルダー"},
            {"QFileSystemModel", "Drive", "ドライブ"},
            {"QFileSystemModel", "File", "ファイル"},
            {"QFileSystemModel", "%1 File", "%1 ファイル"},
            {"QFileSystemModel", "File Folder", "ファイル フォルダー"},
            {"QFileSystemModel", "Alias", "エイリアス"},
            {"QFileSystemModel", "Shortcut", "ショートカット"},
            {"QFileSystemModel", "Unknown", "不明"},
            {"QPrintSettingsOutput", "Pages", "ページ指定"},
            {"QPrintSettingsOutput",
             "Specify pages or ranges separated by commas. Ranges are specified by two numbers "
             "separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
             "ページまたはページの範囲をカンマで区切って指定します。範囲は二つの番号をハイフンで"
             "つなぎます。例: 3,5-7,9 で 3, 5, 6, 7, 9 ページを印刷します。"},
            {"QPrintSettingsOutput", "Current Page", "現在のページ"},
            {"QPrintSettingsOutput", "Selection", "選択した部分"},
            {"QPrintSettingsOutput", "Double Sided Printing", "両面印刷"},
            {"QPrintSettingsOutput", "Off", "しない"},
            {"QPrintSettingsOutput", "Long side binding", "長辺とじ"},
            {"QPrintSettingsOutput", "Short side binding", "短辺とじ"},
        };
        for (const auto& t : kTexts)
            if (qstrcmp(context, t.context) == 0 && qstrcmp(sourceText, t.source) == 0)
                return QString::fromUtf8(t.text);
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

namespace {
// Loaded once for the whole process; the translators must outlive every
// dialog.
QTranslator* g_qtTranslator = nullptr;
QTranslator* g_untranslatedTexts = nullptr;
} // namespace

bool InstallQtTranslations() {
    if (g_qtTranslator)
        return true;
    auto* candidate = new QTranslator(QCoreApplication::instance());
    if (!candidate->load(QStringLiteral("qtbase_ja"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete candidate;
        return false;
    }
    QCoreApplication::installTranslator(candidate);
    // Installed last, so asked first.
    g_untranslatedTexts = new UntranslatedQtTexts(QCoreApplication::instance());
    QCoreApplication::installTranslator(g_untranslatedTexts);
    g_qtTranslator = candidate;
    return true;
}

void RemoveQtTranslations() {
    for (QTranslator** t : {&g_untranslatedTexts, &g_qtTranslator}) {
        if (*t) {
            QCoreApplication::removeTranslator(*t);
            delete *t;
            *t = nullptr;
        }
    }
}

QString UnknownErrorText() {
    return QCoreApplication::translate("Dialogs", "予期しないエラーが発生しました");
}

bool RunGuarded(QWidget* parent, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        ShowError(parent, QString::fromUtf8(e.what()));
    } catch (...) {
        ShowError(parent, UnknownErrorText());
    }
    return false;
}

} // namespace duva::ui
