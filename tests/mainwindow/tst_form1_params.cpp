// SPDX-License-Identifier: GPL-3.0-or-later
// Parameter entry: material presets and the detail and reference panels, the
// dopant example values, the key filter, the melting warning and the
// automatic step.
#include "form1_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

using duva::Field;

namespace {

// The material fields in the order Edit10, Edit11, Edit12, Edit7, Edit8,
// Edit9, Edit13.
QStringList MaterialTexts(TForm1& form) {
    QStringList texts;
    for (Field f : {Field::GapAtZero, Field::GapAlpha, Field::GapBeta, Field::ElectronMass,
                    Field::HoleMass, Field::ConductionMinima, Field::MaterialIndex})
        texts << form.Fields().Edit(f)->text();
    return texts;
}

// Picks the list item `index` of the material box from the keyboard.
void PickMaterial(QComboBox* box, int index) {
    while (box->currentIndex() < index)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index)
        QTest::keyClick(box, Qt::Key_Up);
}

// Replaces the material box's text by typing.
void TypeMaterial(QComboBox* box, const QString& text) {
    box->lineEdit()->selectAll();
    QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
    QTest::keyClicks(box->lineEdit(), text);
}

// Types `text` key by key; each key press carries its character, full-width
// ones included.
void TypeKeys(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        const Qt::Key key = c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
    }
}

void TypeInto(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    TypeKeys(edit, text);
}

} // namespace

class TestForm1Params : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { qApp->setQuitOnLastWindowClosed(false); }

    void presets_data();
    void presets();
    void typedMaterialChangesNoField();
    void leavingMaterialBoxChangesNothing_data();
    void leavingMaterialBoxChangesNothing();
    void materialPickedFromTheList();
    void detailAndReferencePanels();
    void dopantExample();
    void keyFilter_data();
    void keyFilter();
    void keyFilterDropsInputMethodText();
    void editingKeysInFilteredFields_data();
    void editingKeysInFilteredFields();
    void programTextShowsItsBeginning_data();
    void programTextShowsItsBeginning();
    void meltingWarning_data();
    void meltingWarning();
    void meltingWarningFollowsEachKey();
    void automaticStep_data();
    void automaticStep();
    void automaticStepConversionError();
};

void TestForm1Params::presets_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("Ge") << 1 << " Ge の性質"
                        << QStringList{"0.7437", "4.774", "235", "0.22", "0.29", "4", "2"};
    QTest::newRow("GaAs") << 2 << " GaAs の性質"
                          << QStringList{"1.519", "5.405", "204", "0.067", "0.47", "1", "3"};
    QTest::newRow("Si again") << 0 << " Si の性質"
                              << QStringList{"1.17", "4.73", "636", "0.33", "0.55", "6", "1"};
}

void TestForm1Params::presets() {
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QStringList, texts);

    Windows w;
    QVERIFY(w.Show());
    w.ui().Edit1->setText(QStringLiteral("12"));
    w.ui().Edit15->setText(QStringLiteral("2000"));
    QVERIFY(!w.ui().Label54->isHidden());
    // Leave Si first so that picking Si again is a change.
    PickMaterial(w.ui().ComboBox1, index == 0 ? 2 : 0);
    PickMaterial(w.ui().ComboBox1, index);

    QCOMPARE(MaterialTexts(w.form1), texts);
    QCOMPARE(w.ui().GroupBox1->title(), caption);
    QVERIFY(w.ui().CheckBox1->isEnabled());
    // Nothing else changes, the melting warning included.
    QCOMPARE(w.ui().Edit1->text(), QStringLiteral("12"));
    QCOMPARE(w.ui().Edit15->text(), QStringLiteral("2000"));
    QVERIFY(!w.ui().Label54->isHidden());
}

void TestForm1Params::typedMaterialChangesNoField() {
    Windows w;
    QVERIFY(w.Show());
    PickMaterial(w.ui().ComboBox1, 1); // Ge
    const QStringList before = MaterialTexts(w.form1);
    TypeMaterial(w.ui().ComboBox1, QStringLiteral("Si"));
    QCOMPARE(w.ui().GroupBox1->title(), QStringLiteral("Si の性質"));
    QCOMPARE(MaterialTexts(w.form1), before);
    QVERIFY(w.ui().CheckBox1->isEnabled());

    // Text set from code is not the user's choice.
    w.ui().ComboBox1->setEditText(QStringLiteral(" GaAs"));
    QCOMPARE(MaterialTexts(w.form1), before);
}

void TestForm1Params::leavingMaterialBoxChangesNothing_data() {
    QTest::addColumn<bool>("restored"); // else typed
    QTest::addColumn<QString>("leave");

    for (bool restored : {true, false}) {
        const char* how = restored ? "restored Si" : "typed ge";
        for (const char* leave : {"Tab", "Return", "Enter", "page", "field"})
            QTest::addRow("%s, left by %s", how, leave) << restored << QString::fromLatin1(leave);
    }
}

// The box's text set by the open command (" Si" while Ge was the last pick)
// or typed in another case (" ge") is not a pick: leaving the box by any way
// applies no preset and keeps the text and the caption.
void TestForm1Params::leavingMaterialBoxChangesNothing() {
    QFETCH(bool, restored);
    QFETCH(QString, leave);

    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    QComboBox* box = w.ui().ComboBox1;
    QString text;
    QString caption;
    if (restored) {
        PickMaterial(box, 1); // Ge
        const QStringList own{"0.5", "4.1", "300", "0.3", "0.4", "5", "1"};
        const Field fields[] = {Field::GapAtZero,    Field::GapAlpha, Field::GapBeta,
                                Field::ElectronMass, Field::HoleMass, Field::ConductionMinima,
                                Field::MaterialIndex};
        for (int i = 0; i < own.size(); ++i)
            w.form1.Fields().SetText(fields[i], own[i].toStdString());
        box->setEditText(QStringLiteral(" Si")); // as the open command does
        text = QStringLiteral(" Si");
        caption = QStringLiteral(" Ge の性質");
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    } else {
        box->setFocus();
        TypeMaterial(box, QStringLiteral(" ge"));
        text = QStringLiteral(" ge");
        caption = QStringLiteral(" ge の性質");
    }
    QVERIFY(box->lineEdit()->hasFocus());
    QCOMPARE(w.ui().GroupBox1->title(), caption);
    const QStringList before = MaterialTexts(w.form1);

    if (leave == QLatin1String("Tab"))
        QTest::keyClick(box, Qt::Key_Tab);
    else if (leave == QLatin1String("Return"))
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    else if (leave == QLatin1String("Enter"))
        QTest::keyClick(box->lineEdit(), Qt::Key_Enter);
    else if (leave == QLatin1String("page"))
        QTest::mouseClick(w.ui().PageControl2->tabBar(), Qt::LeftButton, {},
                          w.ui().PageControl2->tabBar()->tabRect(2).center());
    else
        w.ui().Edit1->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();

    QCOMPARE(box->currentText(), text);
    QCOMPARE(MaterialTexts(w.form1), before);
    QCOMPARE(w.ui().GroupBox1->title(), caption);
    QCOMPARE(box->count(), 3); // no item added
    QVERIFY(dialogs.calls.empty());
}

// A pick from the opened list with the mouse applies the preset.
void TestForm1Params::materialPickedFromTheList() {
    Windows w;
    QVERIFY(w.Show());
    QComboBox* box = w.ui().ComboBox1;
    box->showPopup();
    QAbstractItemView* list = box->view();
    QTRY_VERIFY(list->isVisible());
    const QRect item = list->visualRect(list->model()->index(2, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(box->currentText(), QStringLiteral(" GaAs"));
    QCOMPARE(MaterialTexts(w.form1),
             (QStringList{"1.519", "5.405", "204", "0.067", "0.47", "1", "3"}));
    QCOMPARE(w.ui().GroupBox1->title(), QStringLiteral(" GaAs の性質"));
}

void TestForm1Params::detailAndReferencePanels() {
    Windows w;
    QVERIFY(w.Show());
    Ui::TForm1& u = w.ui();
    TypeMaterial(u.ComboBox1, QStringLiteral(" Si"));
    QVERIFY(u.CheckBox1->isEnabled());
    QVERIFY(u.Panel2->isVisible());

    QTest::mouseClick(u.CheckBox1, Qt::LeftButton);
    QVERIFY(u.GroupBox1->isVisible());
    QVERIFY(!u.Panel2->isVisible());
    // The detail panel shows the values and takes no input.
    QVERIFY(!u.GroupBox1->isEnabled());
    QCOMPARE(u.Edit10->text(), QStringLiteral("1.17"));
    QTest::keyClicks(u.Edit10, "9");
    QCOMPARE(u.Edit10->text(), QStringLiteral("1.17"));

    // Checked: away to the dopant page and back keeps the reference panel hidden.
    u.PageControl2->tabBar()->setCurrentIndex(0);
    QVERIFY(!u.Panel2->isVisible());
    u.PageControl2->tabBar()->setCurrentIndex(1);
    QVERIFY(!u.Panel2->isVisible());
    QVERIFY(u.GroupBox1->isVisible());

    // Unchecked: the temperature page hides it, the material page shows it.
    QTest::mouseClick(u.CheckBox1, Qt::LeftButton);
    QVERIFY(!u.GroupBox1->isVisible());
    QVERIFY(u.Panel2->isVisible());
    u.PageControl2->tabBar()->setCurrentIndex(2);
    QVERIFY(!u.Panel2->isVisible());
    u.PageControl2->tabBar()->setCurrentIndex(1);
    QVERIFY(u.Panel2->isVisible());
}

void TestForm1Params::dopantExample() {
    Windows w;
    QVERIFY(w.Show());
    w.ui().Edit14->setText(QStringLiteral("20"));
    const duva::FieldTexts before = w.form1.Fields().Texts();
    w.ui().N5->trigger();
    const duva::FieldTexts after = w.form1.Fields().Texts();
    QCOMPARE(w.ui().Edit1->text(), QStringLiteral("39"));
    QCOMPARE(w.ui().Edit2->text(), QStringLiteral("1E16"));
    QCOMPARE(w.ui().Edit3->text(), QStringLiteral("45"));
    QCOMPARE(w.ui().Edit4->text(), QStringLiteral("10000000000"));
    for (std::size_t i = 4; i < duva::kFieldCount; ++i)
        QCOMPARE(after.text[i], before.text[i]);
    // Each field shows the whole of the text it holds: the cursor moves from
    // its start to its end without the text scrolling ("100000000" showing
    // for 10000000000 was read as 1e8).
    for (QLineEdit* edit : {w.ui().Edit1, w.ui().Edit2, w.ui().Edit3, w.ui().Edit4}) {
        edit->setCursorPosition(0);
        const int start = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
        edit->setCursorPosition(int(edit->text().size()));
        const int end = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
        edit->setCursorPosition(0);
        QVERIFY2(end - start >= edit->fontMetrics().horizontalAdvance(edit->text()) - 1,
                 qPrintable(edit->objectName() + ": " + edit->text()));
    }
}

void TestForm1Params::keyFilter_data() {
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    QTest::newRow("exponent dropped in the donor level") << "Edit1"
                                                         << "1e5"
                                                         << "15";
    QTest::newRow("sign dropped") << "Edit1"
                                  << "-20"
                                  << "20";
    QTest::newRow("density takes exponent form") << "Edit2"
                                                 << "1E16"
                                                 << "1E16";
    QTest::newRow("acceptor level takes anything") << "Edit3"
                                                   << "-4a"
                                                   << "-4a";
    QTest::newRow("several points pass") << "Edit14"
                                         << "1.2.3"
                                         << "1.2.3";
    QTest::newRow("blank passes") << "Edit16"
                                  << "1 0"
                                  << "1 0";
    QTest::newRow("full-width digits dropped") << "Edit15"
                                               << "1２3"
                                               << "13";
    QTest::newRow("letters dropped in the end temperature") << "Edit15"
                                                            << "9x9"
                                                            << "99";
}

void TestForm1Params::keyFilter() {
    QFETCH(QString, fieldName);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    QLineEdit* edit = w.form1.findChild<QLineEdit*>(fieldName);
    QVERIFY(edit);
    TypeInto(edit, typed);
    QCOMPARE(edit->text(), expected);
}

void TestForm1Params::keyFilterDropsInputMethodText() {
    Windows w;
    QVERIFY(w.Show());
    QVERIFY(!w.ui().Edit14->testAttribute(Qt::WA_InputMethodEnabled));
    w.ui().Edit14->setText(QStringLiteral("1"));
    w.ui().Edit14->end(false);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("２0"));
    QApplication::sendEvent(w.ui().Edit14, &commit);
    QCOMPARE(w.ui().Edit14->text(), QStringLiteral("10"));

    // Backspace still works in a filtered field.
    QTest::keyClick(w.ui().Edit14, Qt::Key_Backspace);
    QCOMPARE(w.ui().Edit14->text(), QStringLiteral("1"));
}

void TestForm1Params::editingKeysInFilteredFields_data() {
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("keys"); // D Delete, B Backspace, A Ctrl+A, H Home, E End, L Left
    QTest::addColumn<QString>("expected");

    for (const char* name : {"Edit1", "Edit14", "Edit15", "Edit16", "Edit2"}) {
        QTest::addRow("%s: Delete at the start", name) << name << "HD"
                                                       << "234";
        QTest::addRow("%s: Ctrl+A, Delete", name) << name << "AD"
                                                  << "";
        QTest::addRow("%s: Left, Backspace", name) << name << "ELB"
                                                   << "124";
    }
}

// Delete carries the DEL character (0x7F) on X11 and is an editing key, as
// are Backspace, the arrows, Home/End and Ctrl+A: the filter leaves them to
// the field.
void TestForm1Params::editingKeysInFilteredFields() {
    QFETCH(QString, fieldName);
    QFETCH(QString, keys);
    QFETCH(QString, expected);

    Windows w;
    QVERIFY(w.Show());
    auto* edit = w.form1.findChild<QLineEdit*>(fieldName);
    QVERIFY(edit);
    edit->setText(QStringLiteral("1234"));
    edit->setFocus();
    for (QChar k : keys) {
        switch (k.toLatin1()) {
        case 'D':
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Delete, QString(QChar(0x7F)),
                                Qt::NoModifier);
            break;
        case 'B':
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Backspace, QString(QChar(0x08)),
                                Qt::NoModifier);
            break;
        case 'A':
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_A, QString(QChar(0x01)),
                                Qt::ControlModifier);
            break;
        case 'H':
            QTest::keyClick(edit, Qt::Key_Home);
            break;
        case 'E':
            QTest::keyClick(edit, Qt::Key_End);
            break;
        case 'L':
            QTest::keyClick(edit, Qt::Key_Left);
            break;
        }
    }
    QCOMPARE(edit->text(), expected);
}

void TestForm1Params::programTextShowsItsBeginning_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("fieldName");
    QTest::newRow("dopant example values") << "N5"
                                           << "Edit4";
    QTest::newRow("initial sweep values") << "Button6"
                                          << "Edit15";
    QTest::newRow("automatic step") << "Button8"
                                    << "Edit16";
    QTest::newRow("material preset") << "GaAs"
                                     << "Edit10";
}

// A text written by the program is shown from its first character, even in
// a field that had the focus with its cursor at the end: "10000000000" in a
// narrow box must not show as "000000000".
void TestForm1Params::programTextShowsItsBeginning() {
    QFETCH(QString, command);
    QFETCH(QString, fieldName);

    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    auto* edit = w.form1.findChild<QLineEdit*>(fieldName);
    QVERIFY(edit);
    w.ui().Edit14->setText(QStringLiteral("10"));
    w.ui().Edit15->setText(QStringLiteral("90000000000010"));
    edit->setText(QStringLiteral("99999999999999999"));
    edit->setCursorPosition(edit->text().size());

    if (command == QLatin1String("N5"))
        w.ui().N5->trigger();
    else if (command == QLatin1String("Button6"))
        w.ui().Button6->click();
    else if (command == QLatin1String("Button8"))
        w.ui().Button8->click();
    else
        PickMaterial(w.ui().ComboBox1, 2);
    QVERIFY(dialogs.calls.empty());
    QVERIFY(edit->text() != QLatin1String("99999999999999999"));
    QCOMPARE(edit->cursorPosition(), 0);
}

void TestForm1Params::meltingWarning_data() {
    QTest::addColumn<int>("material");       // list item picked first, -1: typed "Si"
    QTest::addColumn<QString>("endFirst");   // typed before the change of material
    QTest::addColumn<int>("changeTo");       // list item picked afterwards, -1: none
    QTest::addColumn<bool>("initialValues"); // press Button6 at the end
    QTest::addColumn<QString>("endLast");    // typed at the end ("" = none)
    QTest::addColumn<bool>("shown");

    QTest::newRow("Si at the limit") << 0 << "1415" << -1 << false << "" << false;
    QTest::newRow("Si just above") << 0 << "1415.001" << -1 << false << "" << true;
    QTest::newRow("Ge 1000") << 1 << "1000" << -1 << false << "" << true;
    QTest::newRow("GaAs at the limit") << 2 << "1238" << -1 << false << "" << false;
    QTest::newRow("typed Si never changes it") << -1 << "5000" << -1 << false << "" << false;
    QTest::newRow("material change does not re-check") << 0 << "1000" << 1 << false << "" << false;
    QTest::newRow("initial values with Ge from 2000") << 1 << "2000" << -1 << true << "" << true;
    QTest::newRow("initial values writing the same text do not check")
        << 0 << "1000" << 1 << true << "" << false;
    QTest::newRow("lone point reads 0") << 0 << "2000" << -1 << false << "." << false;
}

void TestForm1Params::meltingWarning() {
    QFETCH(int, material);
    QFETCH(QString, endFirst);
    QFETCH(int, changeTo);
    QFETCH(bool, initialValues);
    QFETCH(QString, endLast);
    QFETCH(bool, shown);

    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    Ui::TForm1& u = w.ui();
    if (material < 0) {
        TypeMaterial(u.ComboBox1, QStringLiteral("Si"));
    } else {
        PickMaterial(u.ComboBox1, material == 0 ? 1 : 0);
        PickMaterial(u.ComboBox1, material);
    }
    TypeInto(u.Edit15, endFirst);
    if (changeTo >= 0)
        PickMaterial(u.ComboBox1, changeTo);
    if (initialValues)
        QTest::mouseClick(u.Button6, Qt::LeftButton);
    if (!endLast.isEmpty())
        TypeInto(u.Edit15, endLast);

    QCOMPARE(!u.Label54->isHidden(), shown);
    QVERIFY(dialogs.calls.empty());
    if (initialValues) {
        QCOMPARE(u.Edit14->text(), QStringLiteral("10"));
        QCOMPARE(u.Edit15->text(), QStringLiteral("1000"));
        QCOMPARE(u.Edit16->text(), QStringLiteral("10"));
    }
}

void TestForm1Params::meltingWarningFollowsEachKey() {
    Windows w;
    QVERIFY(w.Show());
    Ui::TForm1& u = w.ui();
    PickMaterial(u.ComboBox1, 2); // GaAs, limit 1238 K
    u.Edit15->clear();
    for (const char* step : {"1", "13", "130"}) {
        QTest::keyClick(u.Edit15, step[qstrlen(step) - 1]);
        QVERIFY2(u.Label54->isHidden(), step);
    }
    QTest::keyClick(u.Edit15, '0');
    QVERIFY(!u.Label54->isHidden());

    // Deleting the digits one by one hides it at "130" ...
    u.Edit15->end(false);
    QTest::keyClick(u.Edit15, Qt::Key_Backspace);
    QVERIFY(u.Label54->isHidden());
    // ... while deleting the whole text at once leaves it as it is.
    QTest::keyClicks(u.Edit15, "0");
    QVERIFY(!u.Label54->isHidden());
    u.Edit15->selectAll();
    QTest::keyClick(u.Edit15, Qt::Key_Delete);
    QCOMPARE(u.Edit15->text(), QString());
    QVERIFY(!u.Label54->isHidden());
}

void TestForm1Params::automaticStep_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("step");

    QTest::newRow("10 to 1000") << "10"
                                << "1000"
                                << "10";
    QTest::newRow("10 to 1011") << "10"
                                << "1011"
                                << "20";
    QTest::newRow("10 to 3000") << "10"
                                << "3000"
                                << "30";
    QTest::newRow("10 to 100010") << "10"
                                  << "100010"
                                  << "1000";
    QTest::newRow("start equals end") << "10"
                                      << "10"
                                      << "0";
    QTest::newRow("1000 down to 10") << "1000"
                                     << "10"
                                     << "0";
    QTest::newRow("2000 down to 10") << "2000"
                                     << "10"
                                     << "-10";
}

void TestForm1Params::automaticStep() {
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, step);

    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    w.ui().Edit14->setText(start);
    w.ui().Edit15->setText(end);
    QTest::mouseClick(w.ui().Button8, Qt::LeftButton);
    QCOMPARE(w.ui().Edit16->text(), step);
    QCOMPARE(w.ui().Edit14->text(), start);
    QCOMPARE(w.ui().Edit15->text(), end);
}

void TestForm1Params::automaticStepConversionError() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    w.ui().Edit16->setText(QStringLiteral("7"));
    w.ui().Edit14->setText(QStringLiteral("1.2.3"));
    QTest::mouseClick(w.ui().Button8, Qt::LeftButton);
    QCOMPARE(dialogs.calls.size(), size_t(1));
    QCOMPARE(dialogs.calls[0].kind, DialogCall::Error);
    QCOMPARE(dialogs.calls[0].text, QStringLiteral("'1.2.3' は浮動小数点数ではありません。"));
    QCOMPARE(w.ui().Edit16->text(), QStringLiteral("7"));
}

QTEST_MAIN(TestForm1Params)
#include "tst_form1_params.moc"
