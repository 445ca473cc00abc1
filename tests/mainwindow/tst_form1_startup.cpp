// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as it starts, closing with and without confirmation,
// activation when the focus comes back from the About window, the Help menu,
// the menus' access keys and the error display.
#include "form1_fixture.h"

#include "platform/chart_widget.h"

#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <memory>

// Drives the main window through its real widgets and compares what it shows with fixed
// expectations. Each test builds its own Windows fixture, so no window state passes from one test
// to the next. Menu actions, buttons and fields are operated as a user would, and the results are
// read from widget properties or from the calls ScriptedDialogs has recorded. Where dialogs are
// scripted, that object is created before the window and so outlives it. A slot ending in _data
// fills a table, and Qt Test calls the slot of the same name once per row.
class TestForm1Startup : public QObject {
    Q_OBJECT
  private slots:
    // Tests close windows while the program goes on. By default Qt quits the application when the
    // last window closes, which could end later event loops early.
    void initTestCase() { qApp->setQuitOnLastWindowClosed(false); }

    void startUpState_data();
    void startUpState();
    void chartsAtStartUp();
    void closeConfirmed();
    void closeCancelled();
    void destroyedInAnyState_data();
    void destroyedInAnyState();
    void activationFromAboutHidesPauseAndResume();
    void otherWindowsDoNotActivate();
    void helpMenuShowsWindowsOnce();
    void accessKeysOfTheLaterItems_data();
    void accessKeysOfTheLaterItems();
    void accessKeysUniquePerMenu();
    void errorDisplayShowsConversionError();
};

namespace {

// The letter after "&" in a menu text, upper case; none for a text without.
QChar AccessKey(const QString& text) {
    // Stopping one short keeps text[i + 1] in range, so a trailing "&" or an empty text gives no
    // key. In "A&&B&c" the pair at 1 and 2 is skipped and the "&" at 4 yields "C".
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        // Upper case makes "&f" and "&F" count as the same key when accessKeysUniquePerMenu
        // compares them.
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toUpper();
        ++i; // "&&" is a plain "&"
    }
    // A default QChar is null, which the caller detects with isNull().
    return {};
}

} // namespace

void TestForm1Startup::startUpState_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");

    // Taking the value as a QVariant lets one table hold bools, numbers, texts, points and key
    // sequences. A further check of the start-up state needs just one more row.
    auto row = [](const char* name, const char* object, const char* property, QVariant value) {
        QTest::newRow(name) << QString::fromUtf8(object) << QString::fromUtf8(property) << value;
    };
    row("caption", "Form1", "windowTitle", QStringLiteral("duvadovudiva"));
    row("input pages on material", "PageControl2", "currentIndex", 1);
    row("result pages on Fermi level", "PageControl1", "currentIndex", 1);
    row("material Si", "ComboBox1", "currentText", QStringLiteral(" Si"));
    row("material hint", "ComboBox1", "toolTip",
        QStringLiteral("▼をクリックして試料を選択してください"));
    row("detail box disabled", "CheckBox1", "enabled", false);
    row("detail box unchecked", "CheckBox1", "checked", false);
    row("detail panel hidden", "GroupBox1", "visible", false);
    row("detail panel disabled", "GroupBox1", "enabled", false);
    row("detail caption", "GroupBox1", "title", QStringLiteral("Siの性質"));
    // For a widget, "visible" is true only when its parents are shown too, so these rows depend on
    // the window being shown first. For an action such as N10 it is the action's own flag.
    row("reference panel shown", "Panel2", "visible", true);
    row("reference panel moved", "Panel2", "pos", QPoint(0, 56));
    row("run shown", "Button2", "visible", true);
    row("run caption", "Button2", "text", QStringLiteral("実  行"));
    row("pause hidden", "Button3", "visible", false);
    row("resume hidden", "Button5", "visible", false);
    row("enlarge caption", "Button7", "text", QStringLiteral("図を拡大"));
    row("melting warning hidden", "Label54", "visible", false);
    row("electron curve box", "CheckBox3", "checked", true);
    row("hole curve box", "CheckBox4", "checked", true);
    row("material index hidden", "Edit13", "visible", false);
    row("menu run", "N10", "visible", true);
    row("menu run F5", "N10", "shortcut", QKeySequence(Qt::Key_F5));
    row("menu pause hidden", "N11", "visible", false);
    row("menu resume hidden", "N12", "visible", false);
    row("menu abort", "N9", "visible", true);
    row("menu enlarge enabled", "N7", "enabled", true);
    row("menu restore disabled", "N8", "enabled", false);
    row("menu save Ctrl+S", "Save1", "shortcut", QKeySequence(Qt::CTRL | Qt::Key_S));
    row("file menu", "File1", "title", QStringLiteral("ファイル(&F)"));
    row("edit menu", "EMenu", "title", QStringLiteral("編集(&E)"));
    row("help menu", "Help1", "title", QStringLiteral("ヘルプ(&H)"));

    // Object name and text, with the name doubling as the row name. Texts are compared as strings,
    // so "1.170" must keep its final zero.
    const char* fields[][2] = {{"Edit1", "0"},     {"Edit2", "0"},      {"Edit3", "0"},
                               {"Edit4", "0"},     {"Edit7", "0.33"},   {"Edit8", "0.55"},
                               {"Edit9", "6"},     {"Edit10", "1.170"}, {"Edit11", "4.73"},
                               {"Edit12", "636"},  {"Edit13", "1"},     {"Edit14", "10"},
                               {"Edit15", "1000"}, {"Edit16", "10"}};
    for (const auto& f : fields)
        QTest::newRow(f[0]) << QString::fromUtf8(f[0]) << QStringLiteral("text")
                            << QVariant(QString::fromUtf8(f[1]));
}

void TestForm1Startup::startUpState() {
    QFETCH(QString, object);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);
    Windows w;
    QVERIFY(w.Show());
    // findChild searches the descendants of the form and never returns the form itself, so "Form1"
    // needs its own branch.
    QObject* o = object == QLatin1String("Form1") ? &w.form1 : w.form1.findChild<QObject*>(object);
    QVERIFY2(o, qPrintable(object));
    // An unknown property name gives an invalid QVariant, which differs from each expected value,
    // so a misspelt row fails instead of passing.
    QCOMPARE(o->property(property.toLatin1().constData()), expected);
}

void TestForm1Startup::chartsAtStartUp() {
    Windows w;
    QVERIFY(w.Show());
    ChartWidget* c1 = w.ui().Chart1;
    QCOMPARE(c1->Title(), QStringLiteral("半導体の温度依存性"));
    QCOMPARE(c1->LeftAxis().Title(), QStringLiteral("n(T) & p(T) (cm^-3)"));
    QVERIFY(c1->LeftAxis().Logarithmic());
    // Checked before the series are reached by index: a failed QCOMPARE leaves the test, so
    // Series(1) is not asked for when there are fewer than two.
    QCOMPARE(c1->SeriesCount(), 2);
    QVERIFY(c1->Series(0).Active());
    QVERIFY(c1->Series(1).Active());
    QCOMPARE(w.ui().Chart2->Title(), QStringLiteral("フェルミ準位の温度依存性"));
    QCOMPARE(w.ui().Chart2->LeftAxis().Title(), QStringLiteral("フェルミ準位（eV）"));
    QCOMPARE(w.ui().Chart3->Title(), QStringLiteral("バンドギャップの温度依存性"));
    // The opening bracket is full width and the closing one is ASCII. The comparison is exact, so
    // tidying either side alone breaks the test.
    QCOMPARE(w.ui().Chart3->LeftAxis().Title(), QStringLiteral("バンドギャップ（eV)"));
    for (ChartWidget* c : {c1, w.ui().Chart2, w.ui().Chart3})
        QCOMPARE(c->BottomAxis().Title(), QStringLiteral("1000/T (K)"));
}

void TestForm1Startup::closeConfirmed() {
    ScriptedDialogs dialogs;
    dialogs.confirmAnswer = true;
    Windows w;
    QVERIFY(w.Show());
    w.ui().Close1->trigger();
    // The handler has finished when trigger() returns, so the count can be checked at once. It
    // also guards the access to calls[0] below.
    QCOMPARE(dialogs.calls.size(), size_t(1));
    QCOMPARE(dialogs.calls[0].kind, DialogCall::Confirm);
    QCOMPARE(dialogs.calls[0].text, QStringLiteral("終了してもよろしいですか？"));
    QVERIFY(!w.form1.isVisible());
}

void TestForm1Startup::closeCancelled() {
    ScriptedDialogs dialogs;
    dialogs.confirmAnswer = false;
    Windows w;
    QVERIFY(w.Show());
    // A value that differs from the start-up text "0", so a close that reset the fields despite
    // the refusal would be noticed.
    w.ui().Edit2->setText(QStringLiteral("1E16"));
    w.ui().About1->trigger();

    w.ui().Close1->trigger(); // the menu item
    w.form1.close();          // the close box
    // Two ways of closing, one question each: neither path may ask twice or skip the question.
    QCOMPARE(dialogs.calls.size(), size_t(2));
    for (const DialogCall& call : dialogs.calls)
        QCOMPARE(call.text, QStringLiteral("終了してもよろしいですか？"));
    QVERIFY(w.form1.isVisible());
    QVERIFY(w.form2.isVisible());
    QCOMPARE(w.ui().Edit2->text(), QStringLiteral("1E16"));
    QVERIFY(w.ui().Button2->isVisible());
}

void TestForm1Startup::destroyedInAnyState_data() {
    // "run" and "about" select a scenario in the test; other values are object names to look up
    // and give the focus to.
    QTest::addColumn<QString>("state");
    QTest::newRow("focus in a filtered field") << "Edit1";
    QTest::newRow("focus in a density field") << "Edit2";
    QTest::newRow("focus in the material box") << "ComboBox1";
    QTest::newRow("a sweep under way") << "run";
    QTest::newRow("back from the About window") << "about";
}

// Destroying the window while its controls still hold the focus, a sweep
// runs or another window was active: the focus changes and signals sent
// while the controls go away must not reach the half-destroyed window (the
// sanitizer run of the tests catches any that does).
void TestForm1Startup::destroyedInAnyState() {
    QFETCH(QString, state);
    ScriptedDialogs dialogs;
    // Held by pointer so that the window can be destroyed at a chosen moment while the scripted
    // dialogs are still there to record calls.
    auto w = std::make_unique<Windows>();
    QVERIFY(w->Show());
    if (state == QLatin1String("run")) {
        // With the start-up sweep of 10 to 1000, a step of 0.01 means about 99,000 points, so the
        // run is still going when the window is destroyed.
        w->ui().Edit16->setText(QStringLiteral("0.01"));
        QTest::mouseClick(w->ui().Button2, Qt::LeftButton);
        QVERIFY(w->form1.RunActive());
    } else if (state == QLatin1String("about")) {
        w->ui().About1->trigger();
        // About has to become active first; going back to form1 then makes the window handle a
        // return from About before it is destroyed.
        w->form2.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w->form2));
        w->form1.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w->form1));
        w->ui().Edit14->setFocus();
    } else {
        auto* control = w->form1.findChild<QWidget*>(state);
        QVERIFY(control);
        control->setFocus();
        // The focus may sit on an inner widget, such as the line edit of an editable combo box, so
        // a focused descendant counts as well.
        QTRY_VERIFY(control->hasFocus() || control->isAncestorOf(QApplication::focusWidget()));
    }
    w.reset();
    // Delivers events still queued after the destruction, so a late call into the window shows up
    // inside this test and not in a later one.
    QCoreApplication::processEvents();
    QVERIFY(dialogs.calls.empty());
}

void TestForm1Startup::activationFromAboutHidesPauseAndResume() {
    Windows w;
    QVERIFY(w.Show());
    // As during a run: Pause shown at the run spot.
    w.ui().Button2->setVisible(false);
    // Both buttons are shown so that the hiding of each can be seen separately.
    w.ui().Button3->setVisible(true);
    w.ui().Button5->setVisible(true);

    w.ui().About1->trigger();
    QVERIFY(w.form2.isVisible());
    w.form2.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form2));
    // Still shown while About is active: the hiding belongs to the return to form1, not to the
    // opening of About.
    QVERIFY(w.ui().Button3->isVisible());

    w.form2.ui->Button1->click(); // "O.K."
    w.form1.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form1));
    QVERIFY(!w.ui().Button3->isVisible());
    QVERIFY(!w.ui().Button5->isVisible());
    // Activation hides Pause and Resume but does not bring Run back; it stays as hidden as the
    // test left it.
    QVERIFY(!w.ui().Button2->isVisible());
}

void TestForm1Startup::otherWindowsDoNotActivate() {
    Windows w;
    QVERIFY(w.Show());
    // The counterpart of the About test: the same loss and return of activation, but through a
    // window that is not form2, must leave this button alone.
    w.ui().Button3->setVisible(true);
    // Another top-level window (a dialog, another application's stand-in).
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    w.form1.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form1));
    QVERIFY(w.ui().Button3->isVisible());
}

void TestForm1Startup::helpMenuShowsWindowsOnce() {
    Windows w;
    QVERIFY(w.Show());
    w.ui().Tutorial1->trigger();
    QVERIFY(w.form3.isVisible());
    // The added line marks the memo. A second trigger or a reopening that rebuilt or cleared the
    // window would lose it.
    w.form3.ui->Memo1->appendPlainText(QStringLiteral("メモ"));
    const QString text = w.form3.ui->Memo1->toPlainText();
    w.ui().Tutorial1->trigger();
    QVERIFY(w.form3.isVisible());
    QCOMPARE(w.form3.ui->Memo1->toPlainText(), text);

    w.form3.ui->Button1->click(); // "もどる"
    QVERIFY(!w.form3.isVisible());
    w.ui().Tutorial1->trigger();
    QVERIFY(w.form3.isVisible());
    QCOMPARE(w.form3.ui->Memo1->toPlainText(), text);

    w.ui().About1->trigger();
    QVERIFY(w.form2.isVisible());
    QVERIFY(w.form3.isVisible());
}

void TestForm1Startup::accessKeysOfTheLaterItems_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::newRow("keep runs") << "KeepRuns1"
                               << "前回の結果を残す(&K)";
    QTest::newRow("clear kept runs") << "ClearKeptRuns1"
                                     << "重ね表示を消去(&D)";
    QTest::newRow("Boltzmann") << "Boltzmann1"
                               << "統計: ボルツマン(&M)";
    QTest::newRow("Fermi-Dirac") << "FermiDirac1"
                                 << "統計: フェルミ・ディラック(&F)";
}

void TestForm1Startup::accessKeysOfTheLaterItems() {
    QFETCH(QString, action);
    QFETCH(QString, text);
    Windows w;
    auto* item = w.form1.findChild<QAction*>(action);
    // findChild gives null when no QAction has this name; stopping here keeps the next line from
    // using it.
    QVERIFY(item);
    QCOMPARE(item->text(), text);
}

// Within each menu, and among the menu bar's titles, no two entries share an
// access key: one press of the letter must pick one entry.
void TestForm1Startup::accessKeysUniquePerMenu() {
    Windows w;
    QStringList titles;
    QList<QChar> titleKeys;
    for (QAction* menuAction : w.ui().MainMenu1->actions()) {
        QMenu* menu = menuAction->menu();
        // An entry in the bar without a submenu fails here, before its title is read.
        QVERIFY(menu);
        titleKeys << AccessKey(menu->title());
        QMap<QChar, QString> seen;
        for (QAction* a : menu->actions()) {
            const QChar key = AccessKey(a->text());
            // Separators and entries without a key cannot clash. Letting them in would make two
            // null keys look like a duplicate.
            if (a->isSeparator() || key.isNull())
                continue;
            QVERIFY2(!seen.contains(key),
                     qPrintable(QStringLiteral("%1: %2 and %3")
                                    .arg(menu->title(), seen.value(key), a->text())));
            seen.insert(key, a->text());
        }
    }
    // Fixing the count at five also keeps the checks from passing on an empty menu bar, where
    // neither loop would run.
    QCOMPARE(titleKeys.size(), 5);
    for (const QChar key : titleKeys) {
        QVERIFY(!key.isNull());
        // The count includes the key itself, so 1 means that no other title uses it.
        QCOMPARE(titleKeys.count(key), 1);
    }
}

void TestForm1Startup::errorDisplayShowsConversionError() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    w.ui().Edit15->setText(QStringLiteral("abc")); // as if pasted
    // Setting the text may itself lead to dialogs; clearing leaves just those caused by the click
    // to be counted.
    dialogs.calls.clear();

    QTest::mouseClick(w.ui().Button2, Qt::LeftButton);
    QCOMPARE(dialogs.calls.size(), size_t(1));
    QCOMPARE(dialogs.calls[0].kind, DialogCall::Error);
    QCOMPARE(dialogs.calls[0].text, QStringLiteral("'abc' は浮動小数点数ではありません。"));
    // Text that cannot be converted is reported in the dialog alone; the field does not turn to
    // the warning colour.
    QCOMPARE(w.form1.Fields().Color(duva::Field::EndTemperature), ParameterFields::NormalColor());
}

QTEST_MAIN(TestForm1Startup)
#include "tst_form1_startup.moc"
