// SPDX-License-Identifier: GPL-3.0-or-later
// Run control: which run buttons and menu items each event shows, with real
// mouse releases of every button, Space clicks and menu commands; counted
// holds; abort mid-sweep; a new run while one is active; closing during a
// run. Runs use a long sweep so that they are still going when the test
// acts; the test waits on the window's state, never on fixed sleeps.
#include "form1_fixture.h"

#include "platform/chart_widget.h"
#include "platform/report_grid.h"

#include <QApplication>
#include <memory>

namespace {

constexpr int kLong = 20000; // ms: generous bound on waits for a state

// 10 K to 1000 K by 0.001 K: far more points than any test waits for.
void UseLongSweep(Windows& w) {
    w.ui().Edit16->setText(QStringLiteral("0.001"));
}

int Points(Windows& w) {
    return w.ui().Chart2->Series(0).Count();
}

// Run, Pause, Resume, 実行, 一時停止, 再開 as six '0'/'1'.
QString RunControls(Windows& w) {
    QString s;
    for (bool v :
         {w.ui().Button2->isVisible(), w.ui().Button3->isVisible(), w.ui().Button5->isVisible(),
          w.ui().N10->isVisible(), w.ui().N11->isVisible(), w.ui().N12->isVisible()})
        s += v ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// "一時停止中" is shown in the status bar.
bool PausedShown(Windows& w) {
    auto* label = w.form1.findChild<QLabel*>(QStringLiteral("SweepPaused1"));
    return label && label->isVisible();
}

// A press of `mb` on `b` and its release, through the window as the
// platform delivers them; `outside` moves the pointer off the button (onto
// the result pages) before the release.
void PressRelease(QWidget* b, Qt::MouseButton mb, bool outside = false) {
    QWidget* top = b->window();
    const QPoint in = b->mapTo(top, b->rect().center());
    const QPoint out = b->mapTo(top, QPoint(b->width() + 30, b->height() / 2));
    QTest::mousePress(top->windowHandle(), mb, {}, in);
    QTest::mouseRelease(top->windowHandle(), mb, {}, outside ? out : in);
}

void Click(QWidget* b) {
    PressRelease(b, Qt::LeftButton);
}

void SpaceClick(QWidget* b) {
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Space);
}

// Carries out one step; false (with a message) when the step's control is
// not there for the user to use.
bool Step(Windows& w, const QString& step, QString& why) {
    Ui::TForm1& u = w.ui();
    const QStringList parts = step.split(QLatin1Char('-'));
    const QString& what = parts[0];
    const QString how = parts.size() > 1 ? parts[1] : QStringLiteral("click");

    if (what == QLatin1String("bad")) { // the next run command is refused
        u.Edit14->setText(QStringLiteral("0"));
        return true;
    }
    if (what == QLatin1String("F5")) {
        QTest::keyClick(&w.form1, Qt::Key_F5);
        return true;
    }
    QAction* item = what == QLatin1String("menurun")      ? u.N10
                    : what == QLatin1String("menupause")  ? u.N11
                    : what == QLatin1String("menuresume") ? u.N12
                    : what == QLatin1String("abort")      ? u.N9
                                                          : nullptr;
    if (item) {
        if (!item->isVisible()) {
            why = step + QStringLiteral(": menu item hidden");
            return false;
        }
        item->trigger();
        return true;
    }
    QWidget* b = what == QLatin1String("run")      ? static_cast<QWidget*>(u.Button2)
                 : what == QLatin1String("pause")  ? static_cast<QWidget*>(u.Button3)
                 : what == QLatin1String("resume") ? static_cast<QWidget*>(u.Button5)
                                                   : nullptr;
    if (!b) {
        why = step + QStringLiteral(": unknown step");
        return false;
    }
    if (!b->isVisible()) {
        why = step + QStringLiteral(": button hidden");
        return false;
    }
    if (how == QLatin1String("click"))
        Click(b);
    else if (how == QLatin1String("space"))
        SpaceClick(b);
    else if (how == QLatin1String("right"))
        PressRelease(b, Qt::RightButton);
    else if (how == QLatin1String("middle"))
        PressRelease(b, Qt::MiddleButton);
    else if (how == QLatin1String("out"))
        PressRelease(b, Qt::LeftButton, true);
    else {
        why = step + QStringLiteral(": unknown way");
        return false;
    }
    return true;
}

} // namespace

class TestForm1RunControl : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { qApp->setQuitOnLastWindowClosed(false); }

    void visibility_data();
    void visibility();
    void pauseTwiceNeedsResumeTwice();
    void abortMidSweep_data();
    void abortMidSweep();
    void newRunWhileActive_data();
    void newRunWhileActive();
    void closeDuringRun_data();
    void closeDuringRun();
};

void TestForm1RunControl::visibility_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("controls"); // Run Pause Resume 実行 一時停止 再開
    QTest::addColumn<bool>("active");
    QTest::addColumn<int>("holds"); // -1: not looked at

    auto row = [](const char* name, const char* steps, const char* controls, bool active,
                  int holds) {
        QTest::newRow(name) << QString::fromLatin1(steps).split(QLatin1Char(' '))
                            << QString::fromLatin1(controls) << active << holds;
    };
    // Run button: swaps on the release of a click that started a worker.
    row("run clicked", "run", "010100", true, 0);
    row("run by Space", "run-space", "100100", true, 0);
    row("right release over run", "run-right", "100100", false, -1);
    row("middle release over run", "run-middle", "100100", false, -1);
    row("run pressed, released outside", "run-out", "100100", false, -1);
    row("run refused", "bad run", "100100", false, -1);
    // Pause and Resume: swap on every release, hold on every click.
    row("pause clicked", "run pause", "001100", true, 1);
    row("pause and resume clicked", "run pause resume", "010100", true, 0);
    row("pause by Space", "run pause-space", "010100", true, 1);
    row("pause twice by Space", "run pause-space pause-space", "010100", true, 2);
    row("right release over pause", "run pause-right", "001100", true, 0);
    row("middle release over pause", "run pause-middle", "001100", true, 0);
    row("pause pressed, released outside", "run pause-out", "001100", true, 0);
    row("resume without a hold", "run pause-right resume", "010100", true, 0);
    row("resume by Space", "run pause resume-space", "001100", true, 0);
    row("right release over resume", "run pause resume-right", "010100", true, 1);
    // Menu: changes only the menu items, first, then the command.
    row("F5", "F5", "100010", true, 0);
    row("menu run", "menurun", "100010", true, 0);
    row("F5 refused", "bad F5", "100010", false, -1);
    row("menu pause after a refused F5", "bad F5 menupause", "100001", false, -1);
    row("menu pause", "F5 menupause", "100001", true, 1);
    row("menu pause and resume", "F5 menupause menuresume", "100010", true, 0);
    // One worker at a time: a run command ends the active worker first.
    row("run clicked during a menu run", "F5 run", "010010", true, 0);
    row("run refused during a menu run", "F5 bad run", "100010", true, 0);
    row("F5 during a mouse run", "run F5", "010010", true, 0);
    row("F5 while paused", "run pause F5", "001010", true, 0);
    // 中止: the buttons at once; the run ends through its feed.
    row("abort while idle", "abort", "100100", false, -1);
    row("abort while running", "run abort", "100100", true, -1);
    row("abort while paused", "run pause abort", "100100", true, -1);
    row("run clicked after abort", "run abort run", "010100", true, 0);
}

void TestForm1RunControl::visibility() {
    QFETCH(QStringList, steps);
    QFETCH(QString, controls);
    QFETCH(bool, active);
    QFETCH(int, holds);

    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    UseLongSweep(w);
    QCOMPARE(RunControls(w), QStringLiteral("100100"));

    for (const QString& step : steps) {
        QString why;
        QVERIFY2(Step(w, step, why), qPrintable(why));
    }
    QCOMPARE(RunControls(w), controls);
    QCOMPARE(w.form1.RunActive(), active);
    if (holds >= 0) {
        QCOMPARE(w.form1.Worker()->Holds(), holds);
        QCOMPARE(PausedShown(w), holds > 0);
        // "処理中・・・" and "一時停止中" are never shown together.
        if (holds > 0)
            QCOMPARE(w.form1.StatusText(), QString());
    } else {
        QVERIFY(!PausedShown(w));
    }
}

// Space twice on Pause makes two holds; a release over Pause (no click)
// brings Resume, which must then be used twice.
void TestForm1RunControl::pauseTwiceNeedsResumeTwice() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    UseLongSweep(w);
    Click(w.ui().Button2);
    QTRY_VERIFY_WITH_TIMEOUT(Points(w) > 0, kLong);

    SpaceClick(w.ui().Button3);
    SpaceClick(w.ui().Button3);
    PressRelease(w.ui().Button3, Qt::RightButton);
    QVERIFY(w.ui().Button5->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(w.form1.Worker()->Held(), kLong);

    SpaceClick(w.ui().Button5);
    QCOMPARE(w.form1.Worker()->Holds(), 1);
    QVERIFY(w.form1.Worker()->Held());
    QVERIFY(PausedShown(w));
    QCOMPARE(w.form1.StatusText(), QString());
    // What the worker computed before the hold reaches the window at its
    // next take, a few milliseconds on; after that nothing more comes.
    QTest::qWait(30);
    const int held = Points(w);
    QTest::qWait(50);
    QCOMPARE(Points(w), held);
    QVERIFY(w.form1.Worker()->Held());

    SpaceClick(w.ui().Button5);
    QCOMPARE(w.form1.Worker()->Holds(), 0);
    QVERIFY(!PausedShown(w));
    QCOMPARE(w.form1.StatusText(), QStringLiteral("処理中・・・"));
    QTRY_VERIFY_WITH_TIMEOUT(Points(w) > held, kLong);
    QVERIFY(w.form1.RunActive());
}

void TestForm1RunControl::abortMidSweep_data() {
    QTest::addColumn<bool>("paused");
    QTest::newRow("running") << false;
    QTest::newRow("paused") << true;
}

void TestForm1RunControl::abortMidSweep() {
    QFETCH(bool, paused);
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    UseLongSweep(w);
    w.ui().Edit2->setText(QStringLiteral("1E16")); // n-type
    Click(w.ui().Button2);
    QTRY_VERIFY_WITH_TIMEOUT(Points(w) > 0, kLong);
    if (paused) {
        Click(w.ui().Button3);
        QTRY_VERIFY_WITH_TIMEOUT(w.form1.Worker()->Held(), kLong);
    }

    QCOMPARE(PausedShown(w), paused);

    w.ui().N9->trigger();
    // The buttons at once, the menu items untouched.
    QCOMPARE(RunControls(w), QStringLiteral("100100"));
    QVERIFY(!PausedShown(w));

    QTRY_VERIFY_WITH_TIMEOUT(!w.form1.RunActive(), kLong);
    QCOMPARE(w.form1.StatusText(), QStringLiteral("中止しました"));
    QCOMPARE(RunControls(w), QStringLiteral("100100"));
    QVERIFY(w.ui().N9->isVisible());
    QCOMPARE(w.ui().Chart1->Title(),
             QStringLiteral("n形半導体における電子濃度と正孔濃度の温度依存性"));
    QVERIFY(w.ui().Chart1->Series(0).Active());
    QVERIFY(w.ui().Chart1->Series(1).Active());

    // The points so far stay; none come after the end.
    const int points = Points(w);
    QVERIFY(points > 0);
    QTest::qWait(50);
    QCOMPARE(Points(w), points);
    QCOMPARE(w.ui().StringGrid1->RowCount(), 23 + points);
    QCOMPARE(int(w.form1.TextBuffer().Count()), 14 + points);

    // Pause, resume and abort find no live worker and leave the ended one
    // alone.
    const int holds = w.form1.Worker()->Holds();
    w.form1.PauseClicked();
    w.form1.PauseChosen();
    w.form1.ResumeClicked();
    w.form1.ResumeChosen();
    w.form1.AbortChosen();
    QCOMPARE(w.form1.Worker()->Holds(), holds);
    QVERIFY(!w.form1.RunActive());
    QCOMPARE(w.form1.StatusText(), QStringLiteral("中止しました"));
}

void TestForm1RunControl::newRunWhileActive_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("F5 during a mouse run") << "F5";
    QTest::newRow("run clicked during a menu run") << "run";
    QTest::newRow("F5 while paused") << "F5 paused";
}

// The second run starts at 500 K: a point below 500 K after its preparation
// would be one of the first run's.
void TestForm1RunControl::newRunWhileActive() {
    QFETCH(QString, how);
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    UseLongSweep(w);
    const bool byF5 = how.startsWith(QLatin1String("F5"));
    if (byF5)
        Click(w.ui().Button2);
    else
        w.ui().N10->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(Points(w) > 0, kLong);
    if (how.endsWith(QLatin1String("paused"))) {
        Click(w.ui().Button3);
        QTRY_VERIFY_WITH_TIMEOUT(w.form1.Worker()->Held(), kLong);
    }

    w.ui().Edit14->setText(QStringLiteral("500"));
    if (byF5)
        QTest::keyClick(&w.form1, Qt::Key_F5);
    else
        Click(w.ui().Button2);
    QVERIFY(w.form1.RunActive());
    QCOMPARE(w.form1.Worker()->Holds(), 0);

    QTRY_VERIFY_WITH_TIMEOUT(Points(w) > 20, kLong);
    QCOMPARE(w.ui().Chart2->Series(0).X(Points(w) - 1), 1000.0 / 500.0);
    for (int i = 0; i < Points(w); ++i)
        QVERIFY(w.ui().Chart2->Series(0).X(i) <= 2.0);
    QCOMPARE(w.ui().StringGrid1->Cell(0, 23), QStringLiteral("500"));
    const QString line14 = QString::fromUtf8(w.form1.TextBuffer().Line(14).data(),
                                             qsizetype(w.form1.TextBuffer().Line(14).size()));
    QVERIFY2(line14.startsWith(QLatin1String("500   ")), qPrintable(line14));
    QCOMPARE(w.form1.StatusText(), QStringLiteral("処理中・・・"));
}

void TestForm1RunControl::closeDuringRun_data() {
    QTest::addColumn<bool>("paused");
    QTest::addColumn<QString>("how");
    QTest::newRow("close confirmed, running") << false << "close";
    QTest::newRow("close confirmed, paused") << true << "close";
    QTest::newRow("close confirmed, paused twice from the menu") << true << "close menu";
    QTest::newRow("close cancelled, running") << false << "cancel";
    QTest::newRow("window destroyed, running") << false << "destroy";
    QTest::newRow("window destroyed, paused") << true << "destroy";
}

void TestForm1RunControl::closeDuringRun() {
    QFETCH(bool, paused);
    QFETCH(QString, how);
    ScriptedDialogs dialogs;
    auto w = std::make_unique<Windows>();
    QVERIFY(w->Show());
    UseLongSweep(*w);
    if (how.endsWith(QLatin1String("menu")))
        w->ui().N10->trigger();
    else
        Click(w->ui().Button2);
    QTRY_VERIFY_WITH_TIMEOUT(Points(*w) > 0, kLong);
    if (paused) {
        if (how.endsWith(QLatin1String("menu"))) {
            w->ui().N11->trigger();
            w->form1.PauseClicked();
        } else {
            Click(w->ui().Button3);
        }
        QTRY_VERIFY_WITH_TIMEOUT(w->form1.Worker()->Held(), kLong);
    }

    if (how == QLatin1String("destroy")) {
        w.reset(); // joins the worker before the controls go
        return;
    }
    dialogs.confirmAnswer = how != QLatin1String("cancel");
    w->form1.close();
    QCOMPARE(dialogs.calls.size(), size_t(1));
    QCOMPARE(dialogs.calls[0].text, QStringLiteral("終了してもよろしいですか？"));
    if (how == QLatin1String("cancel")) {
        QVERIFY(w->form1.isVisible());
        QVERIFY(w->form1.RunActive());
        const int before = Points(*w);
        QTRY_VERIFY_WITH_TIMEOUT(Points(*w) > before, kLong);
        return;
    }
    QVERIFY(!w->form1.isVisible());
    QVERIFY(!w->form1.RunActive());
    QVERIFY(!w->form1.Worker());
    const int points = Points(*w);
    QTest::qWait(50);
    QCOMPARE(Points(*w), points);
    w.reset();
}

QTEST_MAIN(TestForm1RunControl)
#include "tst_form1_runcontrol.moc"
