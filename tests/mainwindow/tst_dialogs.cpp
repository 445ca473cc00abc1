// The real dialogs behind the seam, answered by a timer: OK / Cancel and
// Escape, the save dialog's filters, index and overwrite question, and the
// error display for exceptions of any kind.
#include "platform/dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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
    void confirmOkCancel_data();
    void confirmOkCancel();
    void saveDialogFiltersAndIndex();
    void saveDialogAsksBeforeReplacing();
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

void TestDialogs::saveDialogAsksBeforeReplacing() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString existing = dir.filePath(QStringLiteral("old.txt"));
    {
        QFile f(existing);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    bool asked = false;
    int fileDialogShown = 0;
    ModalAnswerer answerer([&](QWidget* w) {
        if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
            // First choose the existing file; after the "No" give up.
            if (fileDialogShown++ == 0) {
                TypeFileName(dialog, existing);
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            } else {
                QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
            }
            return true;
        }
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            asked = true;
            box->button(QMessageBox::No)->click(); // keep the old file
            return true;
        }
        return false;
    });
    int index = 1;
    QString lastName = dir.filePath(QStringLiteral("keep"));
    const QString chosen = duva::ui::GetSaveFileName(nullptr, kSaveFilter, index, lastName);
    QVERIFY(asked);
    QCOMPARE(fileDialogShown, 2);
    QVERIFY(chosen.isEmpty());
    QCOMPARE(lastName, dir.filePath(QStringLiteral("keep")));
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
    QCOMPARE(recorder.errors, (QStringList{QStringLiteral("変換できません."),
                                           duva::ui::UnknownErrorText() + QLatin1Char('.')}));
    QCOMPARE(got, 7);
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
