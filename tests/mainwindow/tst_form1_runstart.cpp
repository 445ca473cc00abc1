// SPDX-License-Identifier: GPL-3.0-or-later
// The run command's checks: refusals with their message, yellow field and
// page, the order of message and highlight, captured parameters, conversion
// errors, and the yellow cleared by leaving a field.
#include "form1_fixture.h"

#include "model/sweep_size.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

using duva::Field;

namespace {

// Tab indexes of PageControl2, so they must follow the tab order in the form. The enum is
// unscoped, so its values compare directly with the int from currentIndex().
enum Page { Dopant = 0, Material = 1, Sweep = 2 };

// Compares the field's present colour with the warning colour only; a false result does not show
// that the field has its normal colour.
bool IsYellow(const TForm1& form, Field f) {
    return form.Fields().Color(f) == ParameterFields::WarningColor();
}

// Linear search over the field names. A name that matches nothing gives MaterialIndex and no
// failure, so the data rows must spell names as FieldName returns them.
Field FieldByName(const QString& name) {
    for (std::size_t i = 0; i < duva::kFieldCount; ++i)
        if (name == QLatin1String(duva::FieldName(static_cast<Field>(i))))
            return static_cast<Field>(i);
    return Field::MaterialIndex;
}

} // namespace

// Qt Test calls each "_data" slot before the slot of the same name and then runs that slot once
// per row. Each run builds its own window, so no field text, colour or captured value carries
// over.
class TestForm1RunStart : public QObject {
    Q_OBJECT
  private slots:
    // Windows come and go between tests in one process. By default Qt asks the application to quit
    // when the last visible window closes, which would disturb later tests that wait in the event
    // loop.
    void initTestCase() { qApp->setQuitOnLastWindowClosed(false); }

    void refusals_data();
    void refusals();
    void accepted_data();
    void accepted();
    void conversionErrors_data();
    void conversionErrors();
    void sweepSizes_data();
    void sweepSizes();
    void leavingAFieldClearsYellow();
    void messageBoxDoesNotClearYellow();
    void focusMovedWhileInactiveClearsYellow();
};

// yellowWhileMessage separates two kinds of refusal. Checks of a single field (false) show the
// message first, paint afterwards and stay on the current page. Checks that compare the sweep
// fields with each other (true) switch to the sweep page and paint before the message appears.
void TestForm1RunStart::refusals_data() {
    QTest::addColumn<QStringList>("texts"); // field=text pairs over the defaults
    QTest::addColumn<int>("pageBefore");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("yellow");
    QTest::addColumn<int>("pageAfter");
    QTest::addColumn<bool>("yellowWhileMessage");

    // Start and end share this message, so only the yellow column tells which of the two was
    // refused.
    const QString zeroK = QStringLiteral("0Kは測定できません");
    const QString stepPositive = QStringLiteral("変化幅は０より大きくしてください");
    const QString same = QStringLiteral("測定開始電圧と終了電圧が同じです");
    const QString tooLarge = QStringLiteral("変化幅が大き過ぎます");
    const QString blank = QStringLiteral("空白ではいけません");
    const QString positive = QStringLiteral("０より大きくしてください");

    QTest::newRow("start 0 on the dopant page")
        << QStringList{"Edit14=0"} << int(Dopant) << zeroK << "Edit14" << int(Dopant) << false;
    QTest::newRow("end 0") << QStringList{"Edit15=0"} << int(Material) << zeroK << "Edit15"
                           << int(Material) << false;
    QTest::newRow("step 0") << QStringList{"Edit16=0"} << int(Material) << stepPositive << "Edit16"
                            << int(Material) << false;
    QTest::newRow("step -10") << QStringList{"Edit16=-10"} << int(Material) << stepPositive
                              << "Edit16" << int(Material) << false;
    QTest::newRow("start equals end") << QStringList{"Edit14=10", "Edit15=10"} << int(Material)
                                      << same << "Edit14" << int(Sweep) << true;
    // The range is 10 - 1000 = -990, which is below the default step of 10, so a downward sweep is
    // expected to give the message for a step that is too large.
    QTest::newRow("downward sweep") << QStringList{"Edit14=1000", "Edit15=10"} << int(Dopant)
                                    << tooLarge << "Edit16" << int(Sweep) << true;
    // The range is 15 - 10 = 5, smaller than the default step of 10. The accepted row "step equals
    // range" holds the other side of this limit.
    QTest::newRow("step larger than range") << QStringList{"Edit14=10", "Edit15=15"} << int(Sweep)
                                            << tooLarge << "Edit16" << int(Sweep) << true;
    // Splitting "Edit7=" at the equals sign gives "Edit7" and an empty string, so the field is
    // really blanked and not left at its default.
    QTest::newRow("me blank") << QStringList{"Edit7="} << int(Material) << blank << "Edit7"
                              << int(Material) << false;
    QTest::newRow("mh blank") << QStringList{"Edit8="} << int(Material) << blank << "Edit8"
                              << int(Material) << false;
    QTest::newRow("Mc blank") << QStringList{"Edit9="} << int(Material)
                              << QStringLiteral("Mcは空白ではいけません") << "Edit9"
                              << int(Material) << false;
    QTest::newRow("me 0") << QStringList{"Edit7=0"} << int(Material) << positive << "Edit7"
                          << int(Material) << false;
    QTest::newRow("mh negative") << QStringList{"Edit8=-1"} << int(Material) << positive << "Edit8"
                                 << int(Material) << false;
    QTest::newRow("Mc 0") << QStringList{"Edit9=0"} << int(Material)
                          << QStringLiteral("Mcは０ではいけません") << "Edit9" << int(Material)
                          << false;
}

void TestForm1RunStart::refusals() {
    QFETCH(QStringList, texts);
    QFETCH(int, pageBefore);
    QFETCH(QString, message);
    QFETCH(QString, yellow);
    QFETCH(int, pageAfter);
    QFETCH(bool, yellowWhileMessage);
    const Field marked = FieldByName(yellow);

    // Declared before the window, so it is destroyed after it and is still there for any dialog
    // raised while the window goes down.
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    w.ui().PageControl2->setCurrentIndex(pageBefore);
    w.ui().Edit2->setText(QStringLiteral("5"));
    for (const QString& t : texts) {
        const auto parts = t.split(QLatin1Char('='));
        w.form1.Fields().Edit(FieldByName(parts[0]))->setText(parts[1]);
    }
    // Button3 is hidden in a fresh window; showing it first gives the check at the end, that a
    // refusal hides it again, something to prove.
    w.ui().Button3->setVisible(true); // as after a pause

    // The -1 is no valid page, so the page comparison fails if the callback never ran. The false
    // here could not show that, as it equals the expected value in most rows.
    bool yellowAtMessage = false;
    int pageAtMessage = -1;
    // Runs inside the mouseClick below, while the command is still waiting for the dialog's
    // answer. That is the only moment at which the order of message and highlight can be seen.
    dialogs.whileShown = [&](const DialogCall&) {
        yellowAtMessage = IsYellow(w.form1, marked);
        pageAtMessage = w.ui().PageControl2->currentIndex();
    };
    QTest::mouseClick(w.ui().Button2, Qt::LeftButton);

    // QCOMPARE returns from the slot on a mismatch, so calls[0] is read only when there is exactly
    // one call.
    QCOMPARE(dialogs.calls.size(), size_t(1));
    QCOMPARE(dialogs.calls[0].kind, DialogCall::Message);
    QCOMPARE(dialogs.calls[0].text, message);
    QCOMPARE(yellowAtMessage, yellowWhileMessage);
    QCOMPARE(pageAtMessage, pageAfter);

    QVERIFY(IsYellow(w.form1, marked));
    // One refusal marks one field: a later check that also ran and painted its own field would
    // show up here.
    for (std::size_t i = 0; i < duva::kFieldCount; ++i)
        if (static_cast<Field>(i) != marked)
            QVERIFY2(!IsYellow(w.form1, static_cast<Field>(i)),
                     duva::FieldName(static_cast<Field>(i)));
    QCOMPARE(w.ui().PageControl2->currentIndex(), pageAfter);
    QCOMPARE(w.ui().Panel2->isVisible(), pageAfter == Material);
    QVERIFY(w.ui().Button2->isVisible());
    QVERIFY(!w.ui().Button3->isVisible());
    // The sweep is captured before the checks, the rest only after them.
    QCOMPARE(w.form1.CapturedRun().sweep.startTemperature, w.ui().Edit14->text().toDouble());
    // Edit2 holds "5", so doping captured before the refusal would read 5.0. The tolerance of
    // QCOMPARE for doubles is relative, so only zero itself matches 0.0.
    QCOMPARE(w.form1.CapturedRun().doping.donorDensity, 0.0);
}

void TestForm1RunStart::accepted_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("edit2After");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("donorLevel");
    QTest::addColumn<double>("donorDensity");

    QTest::newRow("defaults") << QStringList{} << "0" << 10.0 << 1000.0 << 10.0 << 0.0 << 0.0;
    // 20 - 10 = 10 equals the step, the largest step that is still accepted.
    QTest::newRow("step equals range")
        << QStringList{"Edit15=20"} << "0" << 10.0 << 20.0 << 10.0 << 0.0 << 0.0;
    // A blank density is rewritten to "0" in the field itself, unlike a blank Edit7, Edit8 or
    // Edit9, which is refused.
    QTest::newRow("blank donor density becomes 0")
        << QStringList{"Edit2="} << "0" << 10.0 << 1000.0 << 10.0 << 0.0 << 0.0;
    // The level is typed in meV and captured times 0.001, so 39 becomes 0.039. The density text
    // stays as typed, with its small "e".
    QTest::newRow("donor in meV and exponent density")
        << QStringList{"Edit1=39", "Edit2=1e16"} << "1e16" << 10.0 << 1000.0 << 10.0 << 39 * 0.001
        << 1e16;
}

// Accepting a run also starts it. The parameters are captured during the click, so the checks read
// them at once and do not wait for the sweep to finish.
void TestForm1RunStart::accepted() {
    QFETCH(QStringList, texts);
    QFETCH(QString, edit2After);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(double, step);
    QFETCH(double, donorLevel);
    QFETCH(double, donorDensity);

    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    for (const QString& t : texts) {
        const auto parts = t.split(QLatin1Char('='));
        w.form1.Fields().Edit(FieldByName(parts[0]))->setText(parts[1]);
    }
    // Drops anything recorded during setup, so that the check for no dialogs covers the click
    // alone.
    dialogs.calls.clear();
    QTest::mouseClick(w.ui().Button2, Qt::LeftButton);

    QVERIFY(dialogs.calls.empty());
    QCOMPARE(w.ui().Edit2->text(), edit2After);
    const duva::RunParameters& p = w.form1.CapturedRun();
    QCOMPARE(p.sweep.startTemperature, start);
    QCOMPARE(p.sweep.endTemperature, end);
    QCOMPARE(p.sweep.temperatureStep, step);
    QCOMPARE(p.doping.donorLevel, donorLevel);
    QCOMPARE(p.doping.donorDensity, donorDensity);
    // No row edits the material fields, so these values are the same for all rows. Alpha is shown
    // in units of 0.0001: the 4.73 in the field is captured as 0.000473.
    QCOMPARE(p.material.gapAtZero, 1.17);
    QCOMPARE(p.material.alpha, 4.73 * 0.0001);
    QCOMPARE(p.material.beta, 636.0);
    QCOMPARE(p.material.electronMass, 0.33);
    QCOMPARE(p.material.holeMass, 0.55);
    QCOMPARE(p.material.valleyCount, 6.0);
}

// More points than the window can keep are refused before the run, with
// the number of points; the step is marked. Steps that are powers of two
// give exact counts.
void TestForm1RunStart::sweepSizes_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("points"); // in the message; empty: accepted
    QTest::newRow("defaults, 100 points") << QStringList{} << "";
    // 1024 / 2^-13 = 8,388,608 steps, plus the starting point, gives 8,388,609, which is below the
    // limit of 10,737,418.
    QTest::newRow("8,388,609 points (step 2^-13 K over 1024 K)")
        << QStringList{"Edit14=10", "Edit15=1034", "Edit16=0.0001220703125"} << "";
    // 1024 / 2^-16 = 67,108,864 steps, plus the starting point.
    QTest::newRow("67,108,865 points (step 2^-16 K over 1024 K)")
        << QStringList{"Edit14=10", "Edit15=1034", "Edit16=0.0000152587890625"} << "67,108,865";
    // 990 / 0.0000001 = 9,900,000,000 steps, plus the starting point.
    QTest::newRow("step 0.0000001 K from 10 to 1000 K")
        << QStringList{"Edit16=0.0000001"} << "9,900,000,001";
    // A count of this size is expected in exponent form, without digit grouping.
    QTest::newRow("end 1E300 K by 1 K") << QStringList{"Edit15=1E300", "Edit16=1"} << "1e+300";
    // The walk itself says that the step cannot raise the temperature.
    QTest::newRow("step too small to move the start")
        << QStringList{"Edit14=1E17", "Edit15=2E17", "Edit16=1"} << "";
}

void TestForm1RunStart::sweepSizes() {
    QFETCH(QStringList, texts);
    QFETCH(QString, points);
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    // Starts away from the sweep page, so that the page check after a refusal proves a switch.
    w.ui().PageControl2->setCurrentIndex(Dopant);
    for (const QString& t : texts) {
        const auto parts = t.split(QLatin1Char('='));
        w.form1.Fields().Edit(FieldByName(parts[0]))->setText(parts[1]);
    }
    QTest::mouseClick(w.ui().Button2, Qt::LeftButton);
    // The English locale fixes the comma grouping whatever the system's locale is.
    const QString limit = QLocale(QLocale::English).toString(qlonglong(duva::kWindowPointLimit));
    // Pins the limit. If kWindowPointLimit changes, this fails first, and the rows on either side
    // of it need new step sizes.
    QCOMPARE(limit, QStringLiteral("10,737,418"));
    const QString message = QStringLiteral("この温度の設定では点が %1 個になり、ウィンドウで扱える "
                                           "%2 個を超えます。変化幅を大きくするか、温度の範囲を"
                                           "狭めてください。");
    // Other dialogs are tolerated in these rows; only the message about the window's limit is
    // ruled out.
    if (points.isEmpty()) {
        for (const DialogCall& call : dialogs.calls)
            QVERIFY2(!call.text.contains(QStringLiteral("ウィンドウで扱える")),
                     qPrintable(call.text));
        QVERIFY(!IsYellow(w.form1, Field::TemperatureStep));
        // The accepted sweep may have over eight million points, so the worker is ended here and
        // not waited for.
        w.form1.EndActiveWorker();
        return;
    }
    QCOMPARE(dialogs.calls.size(), size_t(1));
    QCOMPARE(dialogs.calls[0].text, message.arg(points, limit));
    QVERIFY(IsYellow(w.form1, Field::TemperatureStep));
    QCOMPARE(w.ui().PageControl2->currentIndex(), int(Sweep));
    QVERIFY(!w.form1.RunActive());
    QVERIFY(w.ui().Button2->isVisible());
}

// donorDensityAfter shows how far the capture got. Edit2 holds "7": a bad start temperature fails
// before the doping is read and leaves 0, while a bad gap fails after it.
void TestForm1RunStart::conversionErrors_data() {
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::addColumn<double>("donorDensityAfter");

    QTest::newRow("start empty") << "Edit14"
                                 << ""
                                 << "'' は浮動小数点数ではありません。" << 0.0;
    QTest::newRow("start 1.2.3") << "Edit14"
                                 << "1.2.3"
                                 << "'1.2.3' は浮動小数点数ではありません。" << 0.0;
    // Edit2 = "7" is captured before the gap field fails.
    QTest::newRow("gap empty after the checks") << "Edit10"
                                                << ""
                                                << "'' は浮動小数点数ではありません。" << 7.0;
}

void TestForm1RunStart::conversionErrors() {
    QFETCH(QString, fieldName);
    QFETCH(QString, text);
    QFETCH(QString, error);
    QFETCH(double, donorDensityAfter);

    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    w.ui().Edit2->setText(QStringLiteral("7"));
    w.form1.Fields().Edit(FieldByName(fieldName))->setText(text);
    // A refusal hides this button, but a conversion error must leave it as it was; the check after
    // the click tells the two apart.
    w.ui().Button3->setVisible(true);
    dialogs.calls.clear();

    QTest::mouseClick(w.ui().Button2, Qt::LeftButton);
    QCOMPARE(dialogs.calls.size(), size_t(1));
    QCOMPARE(dialogs.calls[0].kind, DialogCall::Error);
    QCOMPARE(dialogs.calls[0].text, error);
    // A conversion error names the bad text in its message and paints no field.
    for (std::size_t i = 0; i < duva::kFieldCount; ++i)
        QVERIFY(!IsYellow(w.form1, static_cast<Field>(i)));
    QVERIFY(w.ui().Button3->isVisible()); // run buttons untouched
    QCOMPARE(w.form1.CapturedRun().doping.donorDensity, donorDensityAfter);
}

void TestForm1RunStart::leavingAFieldClearsYellow() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    w.ui().Edit16->setText(QStringLiteral("0"));
    QTest::mouseClick(w.ui().Button2, Qt::LeftButton);
    QVERIFY(IsYellow(w.form1, Field::TemperatureStep));

    w.ui().PageControl2->setCurrentWidget(w.ui().TabSheet4);
    // Entering a field leaves the mark alone. Only the Tab below, which leaves Edit1, clears it,
    // even though the yellow field is Edit16 and not the one being left.
    w.ui().Edit1->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(w.ui().Edit1->hasFocus());
    QVERIFY(IsYellow(w.form1, Field::TemperatureStep));
    QTest::keyClick(w.ui().Edit1, Qt::Key_Tab);
    QVERIFY(w.ui().DonorPresetBox->hasFocus()); // the donor box follows its level
    QVERIFY(!IsYellow(w.form1, Field::TemperatureStep));
    QCOMPARE(w.form1.Fields().Color(Field::TemperatureStep), ParameterFields::NormalColor());
}

void TestForm1RunStart::messageBoxDoesNotClearYellow() {
    // The real message box: it takes the focus from the field that is then
    // painted yellow, which is not leaving the field.
    Windows w;
    QVERIFY(w.Show());
    w.ui().PageControl2->setCurrentWidget(w.ui().TabSheet7);
    // The default start is 10 as well, so the run is refused because start equals end.
    w.ui().Edit15->setText(QStringLiteral("10"));
    w.ui().Edit14->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(w.ui().Edit14->hasFocus());

    QString shown;
    // The trigger below does not return while the modal box is open, so the box has to be closed
    // from its own event loop. The timer repeats, because the box may not be up at the first tick.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    closer.start(20);
    w.ui().N10->trigger(); // F5: the focus stays in the field
    closer.stop();

    QCOMPARE(shown, QStringLiteral("測定開始電圧と終了電圧が同じです"));
    QVERIFY(IsYellow(w.form1, Field::StartTemperature));
    // The focus comes back to the same field when the window is active again, and that return must
    // not clear the mark either.
    w.form1.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form1));
    QVERIFY(IsYellow(w.form1, Field::StartTemperature));
}

void TestForm1RunStart::focusMovedWhileInactiveClearsYellow() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    w.ui().PageControl2->setCurrentWidget(w.ui().TabSheet7);
    w.ui().Edit14->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(w.ui().Edit14->hasFocus());
    w.ui().Edit15->setText(QStringLiteral("10"));
    w.ui().N10->trigger(); // start equals end: refused
    QVERIFY(IsYellow(w.form1, Field::StartTemperature));

    // Another window is active while the focus moves on to Edit16.
    QWidget other;
    // A second top-level window takes the activation, so the form is inactive although no dialog
    // is open.
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // In an inactive window setFocus only chooses the widget that gets the focus on the next
    // activation, so the mark is still there on the next line.
    w.ui().Edit16->setFocus(Qt::MouseFocusReason);
    QVERIFY(IsYellow(w.form1, Field::StartTemperature));
    w.form1.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form1));
    QVERIFY(w.ui().Edit16->hasFocus());
    // Unlike after the message box, the focus returns to a different field, which counts as having
    // left Edit14.
    QVERIFY(!IsYellow(w.form1, Field::StartTemperature));
}

// The test class is declared in this source file, so its moc output has to be included here as
// well.
QTEST_MAIN(TestForm1RunStart)
#include "tst_form1_runstart.moc"
