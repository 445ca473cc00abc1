// SPDX-License-Identifier: GPL-3.0-or-later
// Chart enlargement: the layouts each command gives at the designed window
// size (and one other), the caption and menu states, the reference panel on
// restore, and the run button a restore shows during a run.
#include "form1_fixture.h"

#include "platform/chart_widget.h"
#include "platform/report_grid.h"

#include <qcustomplot.h>

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QMainWindow>

namespace {

constexpr int kLong = 20000; // ms

enum Page { Dopant = 0, Material = 1, Sweep = 2 };

// Gives the window the outer size `outer`. Without a window manager there is
// no frame; the window's outer size is then its central area plus the
// designed frame (8 x 57), so the central area is set.
bool SetOuterSize(Windows& w, QSize outer) {
    QWidget* central = w.form1.centralWidget();
    const QSize chrome = w.form1.size() - central->size();
    const QSize frame = w.form1.frameGeometry().size() - w.form1.size();
    if (!frame.isNull())
        w.form1.resize(outer - frame);
    else
        w.form1.resize(outer - QSize(8, 57) + chrome);
    QTest::qWait(0);
    return frame.isNull() ? central->size() == outer - QSize(8, 57)
                          : w.form1.frameGeometry().size() == outer;
}

// A left click through the window, as the platform delivers it.
void Click(QWidget* widget) {
    QWidget* top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(top, widget->rect().center()));
}

void Command(Windows& w, const QString& c) {
    Ui::TForm1& u = w.ui();
    if (c == QLatin1String("chart1")) {
        u.PageControl1->setCurrentWidget(u.TabSheet1);
        Click(u.Chart1);
    } else if (c == QLatin1String("chart2")) {
        u.PageControl1->setCurrentWidget(u.TabSheet2);
        Click(u.Chart2);
    } else if (c == QLatin1String("N7")) {
        u.N7->trigger();
    } else if (c == QLatin1String("N8")) {
        u.N8->trigger();
    } else if (c == QLatin1String("button7")) {
        Click(u.Button7);
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown command ") + c));
    }
}

} // namespace

class TestForm1Enlarge : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { qApp->setQuitOnLastWindowClosed(false); }

    void layouts_data();
    void layouts();
    void referencePanelOnRestore_data();
    void referencePanelOnRestore();
    void restoreDuringRun_data();
    void restoreDuringRun();
    void enlargedPagesFollowTheWindow();
    void normalPagesFollowALargerWindow();
    void chartZoomKeys();
};

void TestForm1Enlarge::layouts_data() {
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<bool>("enlarged");
    QTest::addColumn<bool>("n7Enabled");
    QTest::addColumn<bool>("n8Enabled");

    const QSize design(771, 498);
    auto row = [&](const char* name, QSize outer, const char* commands, bool enlarged, bool n7,
                   bool n8) {
        QTest::newRow(name) << outer << QString::fromLatin1(commands).split(QLatin1Char(' '))
                            << enlarged << n7 << n8;
    };
    row("chart click", design, "chart1", true, false, true);
    row("menu enlarge", design, "N7", true, false, true);
    row("button enlarge", design, "button7", true, true, false);
    row("chart click, button restores", design, "chart1 button7", false, false, true);
    row("menu enlarge, menu restore", design, "N7 N8", false, true, false);
    row("button twice", design, "button7 button7", false, true, false);
    // 縮小 stays disabled after the button enlarged: choosing it does nothing.
    row("button enlarge, disabled menu restore", design, "button7 N8", true, true, false);
    row("menu restore while normal", design, "chart1 button7 N8", false, true, false);
    row("enlarge twice", design, "chart1 N7", true, false, true);
    row("chart2 click does nothing", design, "chart2", false, true, false);
    row("other size enlarged", QSize(900, 600), "N7", true, false, true);
    row("other size restored", QSize(900, 600), "N7 N8", false, true, false);
}

void TestForm1Enlarge::layouts() {
    QFETCH(QSize, outer);
    QFETCH(QStringList, commands);
    QFETCH(bool, enlarged);
    QFETCH(bool, n7Enabled);
    QFETCH(bool, n8Enabled);

    Windows w;
    QVERIFY(w.Show());
    QVERIFY(SetOuterSize(w, outer));
    for (const QString& c : commands)
        Command(w, c);
    Ui::TForm1& u = w.ui();

    // Pages: (W - 10) x (H - 80) at the left edge, or (W - 290, 481 at
    // least) x (H - 80) at 272.
    const int pagesHeight = outer.height() - 80;
    const QRect pages = enlarged ? QRect(0, 0, outer.width() - 10, pagesHeight)
                                 : QRect(272, 0, std::max(481, outer.width() - 290), pagesHeight);
    const bool changed = commands != QStringList{QStringLiteral("chart2")};
    if (changed) {
        QCOMPARE(u.PageControl1->geometry(), pages);
        // Each chart as tall as the margin gives, unless that would reach
        // below its page (Chart3 stands 8 pixels down it).
        for (ChartWidget* c : {u.Chart1, u.Chart2, u.Chart3}) {
            u.PageControl1->setCurrentWidget(c->parentWidget());
            const int onPage = c->parentWidget()->height() - c->y();
            QCOMPARE(c->size(), QSize(pages.width() - 90, std::min(pages.height() - 25, onPage)));
            QVERIFY(c->parentWidget()->rect().contains(c->geometry()));
            QVERIFY(!c->isHidden());
        }
        QCOMPARE(u.StringGrid1->width(), pages.width() - 3);
        QVERIFY(!u.StringGrid1->isHidden());
    }
    u.PageControl1->setCurrentWidget(u.TabSheet6);
    QCOMPARE(u.StringGrid1->height(), u.TabSheet6->height());

    QCOMPARE(u.PageControl1->x(), pages.x());
    QCOMPARE(u.Button7->text(),
             enlarged ? QStringLiteral("標準に戻す") : QStringLiteral("図を拡大"));
    QCOMPARE(u.N7->isEnabled(), n7Enabled);
    QCOMPARE(u.N8->isEnabled(), n8Enabled);
    QCOMPARE(u.PageControl2->isVisible(), !enlarged);
    QCOMPARE(u.Panel2->isVisible(), !enlarged); // the material page is on
    QCOMPARE(u.Button2->isVisible(), !enlarged);
    QVERIFY(!u.Button3->isVisible());
    QVERIFY(!u.Button5->isVisible());
    // Button7 keeps its distance from the bottom-right corner.
    QWidget* central = w.form1.centralWidget();
    QCOMPARE(central->width() - u.Button7->x(), 763 - 650);
    QCOMPARE(central->height() - u.Button7->y(), 441 - 416);
}

void TestForm1Enlarge::referencePanelOnRestore_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("panel");
    QTest::newRow("dopant page") << int(Dopant) << false;
    QTest::newRow("material page") << int(Material) << true;
    QTest::newRow("sweep page") << int(Sweep) << false;
}

void TestForm1Enlarge::referencePanelOnRestore() {
    QFETCH(int, page);
    QFETCH(bool, panel);
    Windows w;
    QVERIFY(w.Show());
    w.ui().N7->trigger();
    w.ui().PageControl2->setCurrentIndex(page);
    QVERIFY(!w.ui().Panel2->isVisible());
    w.ui().N8->trigger();
    QCOMPARE(w.ui().Panel2->isVisible(), panel);
}

void TestForm1Enlarge::restoreDuringRun_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("shown"); // Run Pause Resume after the restore
    QTest::newRow("running") << "running"
                             << "010";
    QTest::newRow("paused") << "paused"
                            << "001";
    QTest::newRow("paused from the menu") << "menu paused"
                                          << "001";
    QTest::newRow("aborted while enlarged") << "aborted"
                                            << "100";
}

void TestForm1Enlarge::restoreDuringRun() {
    QFETCH(QString, state);
    QFETCH(QString, shown);
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    Ui::TForm1& u = w.ui();
    u.Edit16->setText(QStringLiteral("0.001"));
    if (state.startsWith(QLatin1String("menu"))) {
        u.N10->trigger();
        u.N11->trigger();
    } else {
        Click(u.Button2);
        if (state == QLatin1String("paused"))
            Click(u.Button3);
    }
    QVERIFY(w.form1.RunActive());

    Click(u.Button7);
    QVERIFY(!u.Button2->isVisible());
    QVERIFY(!u.Button3->isVisible());
    QVERIFY(!u.Button5->isVisible());
    if (state == QLatin1String("aborted")) {
        u.N9->trigger();
        // Run lies over the enlarged pages.
        const QPoint spot = u.Button2->geometry().center();
        QCOMPARE(w.form1.centralWidget()->childAt(spot), u.Button2);
        QTRY_VERIFY_WITH_TIMEOUT(!w.form1.RunActive(), kLong);
    }

    Click(u.Button7);
    QString s;
    for (QWidget* b : {u.Button2, u.Button3, u.Button5})
        s += b->isVisible() ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(s, shown);
}

// Enlarged, the pages keep filling the window when it is resized (maximised
// for a projector); the normal layout stays as the last command left it.
// Maximised (or made larger by hand), the normal layout's pages and charts
// grow with the window, and go back to the form's size with it; a window
// never made larger keeps the form's geometry.
void TestForm1Enlarge::normalPagesFollowALargerWindow() {
    Windows w;
    QVERIFY(w.Show());
    Ui::TForm1& u = w.ui();
    QVERIFY(SetOuterSize(w, QSize(771, 498)));
    QCOMPARE(u.PageControl1->geometry(), QRect(272, 0, 481, 417));
    QVERIFY(SetOuterSize(w, QSize(1280, 770)));
    QCOMPARE(u.PageControl1->geometry(), QRect(272, 0, 990, 690));
    u.PageControl1->setCurrentWidget(u.TabSheet1);
    QCOMPARE(u.Chart1->width(), 990 - 90);
    QCOMPARE(u.StringGrid1->width(), 990 - 3);
    QVERIFY(SetOuterSize(w, QSize(771, 498)));
    QCOMPARE(u.PageControl1->geometry(), QRect(272, 0, 481, 418));
    QCOMPARE(u.Chart1->width(), 481 - 90);
}

void TestForm1Enlarge::enlargedPagesFollowTheWindow() {
    Windows w;
    QVERIFY(w.Show());
    Ui::TForm1& u = w.ui();
    QVERIFY(SetOuterSize(w, QSize(771, 498)));
    u.N7->trigger();
    QVERIFY(SetOuterSize(w, QSize(1200, 900)));
    QCOMPARE(u.PageControl1->geometry(), QRect(0, 0, 1190, 820));
    // As tall as the margin gives, unless that would reach below the page.
    for (ChartWidget* c : {u.Chart1, u.Chart2, u.Chart3}) {
        u.PageControl1->setCurrentWidget(c->parentWidget());
        const int onPage = c->parentWidget()->height() - c->y();
        QCOMPARE(c->size(), QSize(1100, std::min(795, onPage)));
        QVERIFY(c->parentWidget()->rect().contains(c->geometry()));
    }
    QCOMPARE(u.StringGrid1->width(), 1187);
    QVERIFY(!u.Button2->isVisible());

    // Restored, the normal pages fill the larger window to its right and
    // follow it.
    u.N8->trigger();
    QCOMPARE(u.PageControl1->geometry(), QRect(272, 0, 910, 820));
    QVERIFY(SetOuterSize(w, QSize(900, 600)));
    QCOMPARE(u.PageControl1->geometry(), QRect(272, 0, 610, 520));
}

// Ctrl++ (or Ctrl+=), Ctrl+- and Ctrl+0 scale all three charts by steps,
// within limits.
void TestForm1Enlarge::chartZoomKeys() {
    Windows w;
    QVERIFY(w.Show());
    Ui::TForm1& u = w.ui();
    auto scaleIs = [&](double scale) {
        for (ChartWidget* c : {u.Chart1, u.Chart2, u.Chart3})
            if (c->DisplayScale() != scale)
                return false;
        return w.form1.ChartScale() == scale;
    };
    auto key = [&](Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k, Qt::ControlModifier);
    };
    u.Edit1->setFocus(); // a filtered input field passes the keys on
    QVERIFY(scaleIs(1));
    key(Qt::Key_Plus);
    QVERIFY(scaleIs(1.25));
    key(Qt::Key_Equal);
    QVERIFY(scaleIs(1.5));
    QCOMPARE(u.Chart2->Plot()->xAxis->tickLabelFont().pixelSize(), 18);
    QCOMPARE(u.Edit1->text(), QStringLiteral("0"));
    key(Qt::Key_Minus);
    QVERIFY(scaleIs(1.25));
    key(Qt::Key_0);
    QVERIFY(scaleIs(1));

    for (int i = 0; i < 20; ++i)
        key(Qt::Key_Plus);
    QVERIFY(scaleIs(3));
    QVERIFY(!w.form1.findChild<QAction*>(QStringLiteral("ZoomIn1"))->isEnabled());
    for (int i = 0; i < 20; ++i)
        key(Qt::Key_Minus);
    QVERIFY(scaleIs(0.75));
    QVERIFY(!w.form1.findChild<QAction*>(QStringLiteral("ZoomOut1"))->isEnabled());
    w.form1.findChild<QAction*>(QStringLiteral("ZoomReset1"))->trigger();
    QVERIFY(scaleIs(1));
}

QTEST_MAIN(TestForm1Enlarge)
#include "tst_form1_enlarge.moc"
