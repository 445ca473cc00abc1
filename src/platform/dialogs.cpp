#include "platform/dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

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

class QtDialogs final : public DialogHandler {
  public:
    void ShowMessage(QWidget* parent, const QString& text) override {
        QMessageBox box(QMessageBox::NoIcon, kApplicationTitle, text, QMessageBox::Ok, parent);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
        box.exec();
    }

    bool ConfirmOkCancel(QWidget* parent, const QString& text) override {
        QMessageBox box(QMessageBox::Question, QStringLiteral("確認"), text,
                        QMessageBox::Ok | QMessageBox::Cancel, parent);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("キャンセル"));
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
        return box.exec() == QMessageBox::Ok;
    }

    void ShowError(QWidget* parent, const QString& text) override {
        QMessageBox box(QMessageBox::Critical, kApplicationTitle, text, QMessageBox::Ok, parent);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
        box.exec();
    }

    QString GetSaveFileName(QWidget* parent, const QString& filter, int& filterIndex,
                            QString& lastName) override {
        QFileDialog dialog(parent, QStringLiteral("名前を付けて保存"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        const QStringList filters = NameFilters(filter);
        dialog.setNameFilters(filters);
        if (filterIndex >= 1 && filterIndex <= filters.size())
            dialog.selectNameFilter(filters[filterIndex - 1]);
        if (!lastName.isEmpty())
            dialog.selectFile(lastName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        filterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
        lastName = dialog.selectedFiles().constFirst();
        return lastName;
    }

    QString GetOpenFileName(QWidget* parent, const QString& filter, QString& lastName) override {
        QFileDialog dialog(parent, QStringLiteral("ファイルを開く"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters(NameFilters(filter));
        if (!lastName.isEmpty())
            dialog.selectFile(lastName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        lastName = dialog.selectedFiles().constFirst();
        return lastName;
    }
};

QtDialogs& RealDialogs() {
    static QtDialogs dialogs;
    return dialogs;
}

DialogHandler* g_handler = nullptr;

} // namespace

void SetDialogHandler(DialogHandler* handler) {
    g_handler = handler;
}

DialogHandler& CurrentDialogHandler() {
    return g_handler ? *g_handler : RealDialogs();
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
    return CurrentDialogHandler().GetSaveFileName(parent, filter, filterIndex, lastName);
}

QString GetOpenFileName(QWidget* parent, const QString& filter, QString& lastName) {
    return CurrentDialogHandler().GetOpenFileName(parent, filter, lastName);
}

QString ErrorDisplayText(const QString& text) {
    // A text that already ends a sentence gets no second full stop.
    if (text.endsWith(QLatin1Char('.')) || text.endsWith(QChar(0x3002)))
        return text;
    return text + QLatin1Char('.');
}

QString UnknownErrorText() {
    return QStringLiteral("予期しないエラーが発生しました");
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
