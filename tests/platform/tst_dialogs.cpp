// SPDX-License-Identifier: GPL-3.0-or-later
// The real dialogs behind the seam, answered by a timer: OK / Cancel and
// Escape, the save dialog's filters, index and overwrite question, a typed
// extension that picks its type, file lists that never read a file, and the
// error display for exceptions of any kind.
#include "platform/dialogs.h"

#include "platform/file_dialog_setup.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include <functional>
#include <stdexcept>

namespace {

// Calls `answer` with each modal widget that comes up until it returns true.
class ModalAnswerer {
  public:
    explicit ModalAnswerer(std::function<bool(QWidget*)> answer) : answer_(std::move(answer)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != last_ && answer_(modal))
                last_ = modal;
        });
        timer_.start(20);
    }

  private:
    std::function<bool(QWidget*)> answer_;
    QWidget* last_ = nullptr;
    QTimer timer_;
};

// Types a full path into the file name box, as a user may.
void TypeFileName(QFileDialog* dialog, const QString& path) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    edit->setText(path);
}

const QString kSaveFilter =
    QStringLiteral("テキスト(*.txt)|*.txt|Ｅｘｃｅｌ形式（*.xls)|*.xls|CSV形式(*.csv)|*.csv");

class ErrorRecorder : public duva::ui::DialogHandler {
  public:
    QStringList errors;
    void ShowMessage(QWidget*, const QString&) override {}
    bool ConfirmOkCancel(QWidget*, const QString&) override { return false; }
    void ShowError(QWidget*, const QString& text) override { errors << text; }
    QString GetSaveFileName(QWidget*, const QString&, int&, QString&) override { return {}; }
    QString GetOpenFileName(QWidget*, const QString&, QString&) override { return {}; }
};

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT
  private slots:
    // Qt's dialog settings go to a test folder, not the user's, and start
    // empty: a dialog restores its columns and folder from them.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).clear();
    }
    void confirmOkCancel_data();
    void confirmOkCancel();
    void saveDialogFiltersAndIndex();
    void saveDialogLeavesReplacingToTheCaller();
    void filterIndexForName_data();
    void filterIndexForName();
    void typedExtensionPicksItsType();
    void fileListsNeverReadFiles_data();
    void fileListsNeverReadFiles();
    void detailColumnsFitAndSpeakJapanese();
    void fileDialogsOfQtItselfAreGuarded();
    void kernelFoldersAreNotWhereDialogsStart_data();
    void kernelFoldersAreNotWhereDialogsStart();
    void dialogLeftInProcStartsNextOneAtHome();
    void fileDialogsSpeakJapanese_data();
    void fileDialogsSpeakJapanese();
    void messageBoxesShowTheWholeCaption_data();
    void messageBoxesShowTheWholeCaption();
    void errorDisplayText_data();
    void errorDisplayText();
    void guardedShowsEveryException();
};

void TestDialogs::confirmOkCancel_data() {
    QTest::addColumn<int>("answer"); // 0 OK, 1 Cancel, 2 Escape
    QTest::addColumn<bool>("result");
    QTest::newRow("OK") << 0 << true;
    QTest::newRow("Cancel") << 1 << false;
    QTest::newRow("Escape") << 2 << false;
}

void TestDialogs::confirmOkCancel() {
    QFETCH(int, answer);
    QFETCH(bool, result);
    QString shown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    ModalAnswerer answerer([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box)
            return false;
        shown = box->text();
        icon = box->icon();
        if (answer == 2)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(answer == 0 ? QMessageBox::Ok : QMessageBox::Cancel)->click();
        return true;
    });
    QCOMPARE(duva::ui::ConfirmOkCancel(nullptr, QStringLiteral("終了してもよろしいですか？")),
             result);
    QCOMPARE(shown, QStringLiteral("終了してもよろしいですか？"));
    QCOMPARE(icon, QMessageBox::Question);
}

void TestDialogs::saveDialogFiltersAndIndex() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList filters;
    QString preselected;
    ModalAnswerer answerer([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog)
            return false;
        filters = dialog->nameFilters();
        preselected = dialog->selectedNameFilter();
        dialog->selectNameFilter(filters.value(2));
        TypeFileName(dialog, dir.filePath(QStringLiteral("result")));
        static_cast<QDialog*>(dialog)->accept();
        return true;
    });
    int index = 2;
    QString lastName;
    const QString chosen = duva::ui::GetSaveFileName(nullptr, kSaveFilter, index, lastName);
    QCOMPARE(filters, (QStringList{QStringLiteral("テキスト(*.txt)"),
                                   QStringLiteral("Ｅｘｃｅｌ形式（*.xls) (*.xls)"),
                                   QStringLiteral("CSV形式(*.csv)")}));
    QCOMPARE(preselected, filters.value(1));
    QCOMPARE(chosen, dir.filePath(QStringLiteral("result")));
    QCOMPARE(index, 3);
    QCOMPARE(lastName, chosen);
}

// The dialog returns an existing name without a question of its own; the
// save command asks once, after it has settled the extension.
void TestDialogs::saveDialogLeavesReplacingToTheCaller() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString existing = dir.filePath(QStringLiteral("old.txt"));
    {
        QFile f(existing);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    int boxes = 0;
    int fileDialogShown = 0;
    ModalAnswerer answerer([&](QWidget* w) {
        if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
            // Choose the existing file; should the dialog come back after a
            // question of its own, give up.
            if (fileDialogShown++ == 0) {
                TypeFileName(dialog, existing);
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            } else {
                QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
            }
            return true;
        }
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            ++boxes;
            box->button(QMessageBox::No) ? box->button(QMessageBox::No)->click() : box->reject();
            return true;
        }
        return false;
    });
    int index = 1;
    QString lastName;
    const QString chosen = duva::ui::GetSaveFileName(nullptr, kSaveFilter, index, lastName);
    QCOMPARE(boxes, 0);
    QCOMPARE(chosen, existing);
}

void TestDialogs::filterIndexForName_data() {
    const QString figures =
        QStringLiteral("PNG画像(*.png)|*.png|SVG画像(*.svg)|*.svg|PDF文書(*.pdf)|*.pdf");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("result");
    QTest::newRow("SVG typed, PNG chosen") << figures << "/tmp/fig0.svg" << 1 << 2;
    QTest::newRow("PDF in capitals, SVG chosen") << figures << "/tmp/fig0.PDF" << 2 << 3;
    QTest::newRow("the chosen type's own") << figures << "/tmp/fig0.png" << 1 << 1;
    QTest::newRow("no extension") << figures << "/tmp/fig0" << 2 << 2;
    QTest::newRow("an extension not offered") << figures << "/tmp/fig0.jpg" << 3 << 3;
    QTest::newRow("a dot in the folder only") << figures << "/tmp/a.svg/fig0" << 1 << 1;
    QTest::newRow("the extension alone") << figures << "/tmp/.svg" << 1 << 1;
    QTest::newRow("CSV typed, text chosen") << kSaveFilter << "/tmp/table.csv" << 1 << 3;
    QTest::newRow("second pattern of a list")
        << "画像(*.jpg;*.jpeg)|*.jpg;*.jpeg|テキスト(*.txt)|*.txt"
        << "/tmp/a.jpeg" << 2 << 1;
    QTest::newRow("a catch-all names no type") << "テキスト(*.txt)|*.txt|すべて(*.*)|*.*"
                                               << "/tmp/a.dat" << 1 << 1;
}

void TestDialogs::filterIndexForName() {
    QFETCH(QString, filter);
    QFETCH(QString, name);
    QFETCH(int, chosen);
    QFETCH(int, result);
    QCOMPARE(duva::ui::FilterIndexForName(filter, name, chosen), result);
}

// The case, through the real dialog: PNG chosen, "fig0.svg" typed.
void TestDialogs::typedExtensionPicksItsType() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ModalAnswerer answerer([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog)
            return false;
        TypeFileName(dialog, dir.filePath(QStringLiteral("fig0.svg")));
        static_cast<QDialog*>(dialog)->accept();
        return true;
    });
    int index = 1;
    QString lastName;
    const QString chosen = duva::ui::GetSaveFileName(
        nullptr, QStringLiteral("PNG画像(*.png)|*.png|SVG画像(*.svg)|*.svg|PDF文書(*.pdf)|*.pdf"),
        index, lastName);
    QCOMPARE(chosen, dir.filePath(QStringLiteral("fig0.svg")));
    QCOMPARE(index, 2);
}

void TestDialogs::fileListsNeverReadFiles_data() {
    QTest::addColumn<bool>("save");
    QTest::newRow("save dialog") << true;
    QTest::newRow("open dialog") << false;
}

// A file whose contents say PDF but whose name says nothing is listed as a
// plain file: the list never looked inside it. (Reading some files, such as
// /proc/kmsg, never returns.)
void TestDialogs::fileListsNeverReadFiles() {
    QFETCH(bool, save);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdfInside = dir.filePath(QStringLiteral("data"));
    const QString pngAsText = dir.filePath(QStringLiteral("picture.txt"));
    for (const auto& [path, bytes] : {std::pair{pdfInside, QByteArray("%PDF-1.4\n%\xE2\xE3\n")},
                                      std::pair{pngAsText, QByteArray("\x89PNG\r\n\x1A\n")}}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Qt's own provider does read it.
    QVERIFY(QFileIconProvider().type(QFileInfo(pdfInside)).contains(QLatin1String("PDF")));

    QStringList types;
    QString listed;
    ModalAnswerer answerer([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog)
            return false;
        const QAbstractFileIconProvider* provider = dialog->iconProvider();
        for (const QString& path : {pdfInside, pngAsText, dir.path()})
            types << (provider ? provider->type(QFileInfo(path)) : QString());
        // The list itself, once the dialog's worker has looked at the file.
        auto* model = dialog->findChild<QFileSystemModel*>();
        dialog->setDirectory(dir.path());
        if (model)
            (void)QTest::qWaitFor(
                [&] { return !model->index(pdfInside, 2).data().toString().isEmpty(); });
        listed = model ? model->index(pdfInside, 2).data().toString() : QString();
        static_cast<QDialog*>(dialog)->reject();
        return true;
    });
    QString lastName;
    int index = 1;
    if (save)
        duva::ui::GetSaveFileName(nullptr, kSaveFilter, index, lastName);
    else
        duva::ui::GetOpenFileName(nullptr, QStringLiteral("テキスト(*.txt)|*.txt"), lastName);
    QCOMPARE(types, (QStringList{QStringLiteral("ファイル"), QStringLiteral("TXT ファイル"),
                                 QStringLiteral("フォルダー")}));
    QCOMPARE(listed, QStringLiteral("ファイル"));
}

// Detail view: size, type and date take the width they need, the name the
// rest; dates and sizes read as on a Japanese desktop, whatever the locale
// (the tests run in C.UTF-8).
void TestDialogs::detailColumnsFitAndSpeakJapanese() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("result.txt"));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(3000, 'x'));
    }
    QList<QHeaderView::ResizeMode> modes;
    bool stretchLast = true;
    bool delegated = false;
    QString size, date;
    ModalAnswerer answerer([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog)
            return false;
        dialog->setViewMode(QFileDialog::Detail);
        if (auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
            for (int i = 0; i < 4; ++i)
                modes << tree->header()->sectionResizeMode(i);
            stretchLast = tree->header()->stretchLastSection();
            delegated =
                dynamic_cast<duva::ui::JapaneseFileColumns*>(tree->itemDelegateForColumn(1)) &&
                dynamic_cast<duva::ui::JapaneseFileColumns*>(tree->itemDelegateForColumn(3));
        }
        if (auto* model = dialog->findChild<QFileSystemModel*>()) {
            size = duva::ui::JapaneseFileColumns::Text(model->index(file, 1));
            date = duva::ui::JapaneseFileColumns::Text(model->index(file, 3));
        }
        static_cast<QDialog*>(dialog)->reject();
        return true;
    });
    QString lastName = file;
    duva::ui::GetOpenFileName(nullptr, QStringLiteral("テキスト(*.txt)|*.txt"), lastName);
    QCOMPARE(modes, (QList<QHeaderView::ResizeMode>{
                        QHeaderView::Stretch, QHeaderView::ResizeToContents,
                        QHeaderView::ResizeToContents, QHeaderView::ResizeToContents}));
    QVERIFY(!stretchLast);
    QVERIFY(delegated);
    QCOMPARE(size, QLocale(QLocale::Japanese).formattedDataSize(3000));
    // yyyy/MM/dd H:mm, not the C locale's M/d/yy h:mm AP.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}/\\d{2}/\\d{2} \\d{1,2}:\\d{2}$"))
                 .match(date)
                 .hasMatch(),
             qPrintable(date));
}

// A file dialog Qt opens by itself (the print dialog's file browser) gets
// the name-only provider too.
void TestDialogs::fileDialogsOfQtItselfAreGuarded() {
    duva::ui::GuardEveryFileDialog();
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QVERIFY(!dynamic_cast<const duva::ui::NameOnlyIconProvider*>(dialog.iconProvider()));
    dialog.show();
    QVERIFY(dynamic_cast<const duva::ui::NameOnlyIconProvider*>(dialog.iconProvider()));
    dialog.hide();
}

void TestDialogs::kernelFoldersAreNotWhereDialogsStart_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("kept");
    QTest::newRow("/proc") << "/proc" << false;
    QTest::newRow("/proc/self") << "/proc/self" << false;
    QTest::newRow("/sys/kernel") << "/sys/kernel" << false;
    QTest::newRow("the temporary folder") << QDir::tempPath() << true;
}

// Qt's saved dialog state, left by an earlier run or another Qt program,
// must not open the next dialog in /proc.
void TestDialogs::kernelFoldersAreNotWhereDialogsStart() {
    QFETCH(QString, folder);
    QFETCH(bool, kept);
    if (!QFileInfo(folder).isDir())
        QSKIP("not mounted here");
    QVERIFY(duva::ui::IsKernelFileSystem(folder) != kept);
    const QString lastVisited = QUrl::fromLocalFile(folder).toString();
    {
        QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
        settings.setValue(QStringLiteral("FileDialog/lastVisited"), lastVisited);
    }
    duva::ui::SettleFileDialogStart();
    QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
    QCOMPARE(settings.value(QStringLiteral("FileDialog/lastVisited")).toString(),
             kept ? lastVisited : QUrl::fromLocalFile(QDir::homePath()).toString());
}

// A dialog left in /proc opens the next one at home.
void TestDialogs::dialogLeftInProcStartsNextOneAtHome() {
    if (!duva::ui::IsKernelFileSystem(QStringLiteral("/proc")))
        QSKIP("/proc is not mounted");
    QStringList started;
    for (int i = 0; i < 2; ++i) {
        // One answerer each: the second dialog may reuse the first's address.
        ModalAnswerer answerer([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog)
                return false;
            started << dialog->directory().absolutePath();
            dialog->setDirectory(QStringLiteral("/proc"));
            static_cast<QDialog*>(dialog)->reject();
            return true;
        });
        QString lastName;
        duva::ui::GetOpenFileName(nullptr, QStringLiteral("テキスト(*.txt)|*.txt"), lastName);
    }
    QCOMPARE(started.size(), 2);
    QCOMPARE(started[1], QDir::homePath());
}

// With Qt's Japanese texts installed, the file dialogs show no English.
void TestDialogs::fileDialogsSpeakJapanese_data() {
    QTest::addColumn<bool>("save");
    QTest::newRow("save dialog") << true;
    QTest::newRow("open dialog") << false;
}

void TestDialogs::fileDialogsSpeakJapanese() {
    QFETCH(bool, save);
    QVERIFY2(duva::ui::InstallQtTranslations(), "qtbase_ja is not installed");
    const QStringList english{"Look in:",
                              "File name:",
                              "Files of type:",
                              "Open",
                              "Save",
                              "Cancel",
                              "Back",
                              "Forward",
                              "Parent Directory",
                              "Create New Folder",
                              "List View",
                              "Detail View"};
    QStringList shown;
    ModalAnswerer answerer([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog)
            return false;
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (label->isVisible())
                shown << label->text().remove(QLatin1Char('&'));
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            if (button->isVisible())
                shown << button->text().remove(QLatin1Char('&')) << button->toolTip();
        static_cast<QDialog*>(dialog)->reject();
        return true;
    });
    QString lastName;
    int index = 1;
    if (save)
        duva::ui::GetSaveFileName(nullptr, kSaveFilter, index, lastName);
    else
        duva::ui::GetOpenFileName(nullptr, QStringLiteral("テキスト(*.txt)|*.txt"), lastName);
    QVERIFY(!shown.isEmpty());
    for (const QString& text : english)
        QVERIFY2(!shown.contains(text), qPrintable(text));
    // The type column names a folder in Japanese too.
    QCOMPARE(QFileIconProvider().type(QFileInfo(QDir::tempPath())), QStringLiteral("フォルダー"));
}

void TestDialogs::messageBoxesShowTheWholeCaption_data() {
    QTest::addColumn<int>("kind"); // 0 message, 1 error
    QTest::newRow("message") << 0;
    QTest::newRow("error") << 1;
}

// A short text must not leave the window too narrow for "duvadovudiva".
void TestDialogs::messageBoxesShowTheWholeCaption() {
    QFETCH(int, kind);
    int width = 0;
    int captionWidth = 0;
    QString title;
    ModalAnswerer answerer([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box)
            return false;
        title = box->windowTitle();
        width = box->width();
        captionWidth = box->fontMetrics().horizontalAdvance(box->windowTitle());
        box->button(QMessageBox::Ok)->click();
        return true;
    });
    if (kind == 0)
        duva::ui::ShowMessage(nullptr, QStringLiteral("ファイルを開けません"));
    else
        duva::ui::ShowError(nullptr, QStringLiteral("エラー"));
    QCOMPARE(title, QStringLiteral("duvadovudiva"));
    QVERIFY(captionWidth > 0);
    // The caption, its icon and the frame's three buttons.
    QVERIFY2(width >= captionWidth + 120,
             qPrintable(QStringLiteral("%1 < %2 + 120").arg(width).arg(captionWidth)));
}

void TestDialogs::errorDisplayText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Japanese text") << "'x' は浮動小数点数ではありません"
                                   << "'x' は浮動小数点数ではありません。";
    QTest::newRow("Japanese bracket") << "保存できませんでした（権限がありません）"
                                      << "保存できませんでした（権限がありません）。";
    QTest::newRow("Japanese full stop") << "終了しました。"
                                        << "終了しました。";
    QTest::newRow("Japanese question") << "続けますか？"
                                       << "続けますか？";
    QTest::newRow("ASCII text") << "Permission denied"
                                << "Permission denied.";
    QTest::newRow("ASCII full stop") << "Done."
                                     << "Done.";
}

void TestDialogs::errorDisplayText() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(duva::ui::ErrorDisplayText(text), shown);
}

void TestDialogs::guardedShowsEveryException() {
    ErrorRecorder recorder;
    duva::ui::SetDialogHandler(&recorder);
    auto std = duva::ui::Guarded(nullptr, [] { throw std::runtime_error("変換できません"); });
    auto other = duva::ui::Guarded(nullptr, [] { throw 42; });
    int got = 0;
    auto withArgument = duva::ui::Guarded(nullptr, [&](int v) { got = v; });
    std();
    other();
    withArgument(7);
    duva::ui::SetDialogHandler(nullptr);
    QCOMPARE(recorder.errors, (QStringList{QStringLiteral("変換できません。"),
                                           duva::ui::UnknownErrorText() + QChar(0x3002)}));
    QCOMPARE(got, 7);
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
