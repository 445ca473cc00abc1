// SPDX-License-Identifier: GPL-3.0-or-later
// Real lab files in the window: the raw teaching-board file through the
// import dialog with its sample sheet, the dialog starting from the new
// file's header and re-reading a sheet chosen, its warnings, a unit it does
// not know, decimal commas, and the example measurements of ヘルプ → 例題データ.
#include "auxwindows/fit_panel.h"
#include "auxwindows/import_dialog.h"
#include "form1_fixture.h"

#include "mainwindow/measured_data.h"
#include "mainwindow/measured_import.h"
#include "mainwindow/transport_inputs.h"
#include "mainwindow/window_fit.h"
#include "platform/chart_measured.h"
#include "platform/chart_widget.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

using duva::ColumnChoice;
using duva::MeasuredQuantity;
using duva::QuantityKind;

namespace {

const char kBoard[] = DUVA_EXAMPLES "/nGe-teaching-board-27-125C.tsv";

void Type(ImportDialog& dialog, const char* field, const QString& text) {
    dialog.findChild<QLineEdit*>(QLatin1String(field))->setText(text);
}

} // namespace

class TestForm1Import : public QObject {
    Q_OBJECT
  private slots:
    // The remembered choice is this test's own, apart from the settings
    // other tests running beside it write.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void boardFileWithItsSampleSheet();
    void boardReadAsKelvinAndDensityWarns();
    void unknownUnitAsksAndSheetIsReadAnew();
    void decimalCommasSaidInTheStatusBar();
    void examplesOpenInOneStep();
    void exampleChoosesItsMaterial();
};

void TestForm1Import::init() {
    // A choice remembered from an earlier file: a Hall coefficient in
    // column 3, in m^3/C, with r_H = 1.18.
    ColumnChoice last;
    last.temperatureColumn = 0;
    last.quantityColumn = 2;
    last.quantity = QuantityKind::Hall;
    last.unit = duva::QuantityUnit::PerCubicMetre;
    last.hallFactor = 1.18;
    RememberColumnChoice(last);
}

void TestForm1Import::boardFileWithItsSampleSheet() {
    ScriptedDialogs dialogs;
    Windows w;
    ColumnChoice offered;
    dialogs.answerDialog = [&](QDialog& d) {
        auto& dialog = dynamic_cast<ImportDialog&>(d);
        // The dialog starts from this file's header, not the last choice.
        offered = dialog.Choice();
        // OK without the sample sheet says what is missing.
        dialog.accept();
        if (dialog.result() == QDialog::Accepted)
            return int(QDialog::Rejected);
        Type(dialog, "SampleCurrent", "20 mA");
        Type(dialog, "SampleField", "213 mT");
        Type(dialog, "SampleThickness", "1mm");
        dialog.findChild<QComboBox*>(QStringLiteral("HallSign"))->setCurrentIndex(1); // n
        return int(QDialog::Accepted);
    };
    w.form1.OpenMeasuredFile(QString::fromUtf8(kBoard));
    QCOMPARE(offered.temperatureColumn, 0);
    QCOMPARE(offered.temperatureUnit, duva::TemperatureUnit::Celsius);
    QCOMPARE(offered.quantityColumn, 1);
    QCOMPARE(offered.quantity, QuantityKind::HallVoltage);
    QCOMPARE(offered.valueScale, 1e-3);
    QCOMPARE(offered.hallFactor, 1.18); // the lab's factor stays
    QVERIFY(dialogs.calls.size() >= 2);
    QVERIFY2(dialogs.calls[1].text.startsWith("試料電流 I"), qPrintable(dialogs.calls[1].text));

    const duva::MeasuredSeries& series = w.form1.Measured().Series();
    QCOMPARE(int(series.points.size()), 99);
    QCOMPARE(series.quantity, QuantityKind::Hall);
    QCOMPARE(series.carrier, MeasuredQuantity::Electrons);
    // -25.185 mV * 1 mm / (20 mA * 0.213 T) = -5.912e-3 m^3/C at 27 °C.
    QVERIFY(std::fabs(series.points[0].hallCoefficient / -5911.97183 - 1) < 1e-6);
    QCOMPARE(series.sample.current, 0.02);
    QVERIFY2(w.form1.StatusText().contains("I = 20 mA, B = 0.213 T, d = 1 mm"),
             qPrintable(w.form1.StatusText()));
    // The sample sheet is remembered for the next file.
    const ColumnChoice remembered = LastColumnChoice();
    QCOMPARE(remembered.sample.field, 0.213);
    QCOMPARE(remembered.hallSign, duva::HallSign::NType);
}

void TestForm1Import::boardReadAsKelvinAndDensityWarns() {
    // The teaching-board file taken as K and n: n = 25 cm^-3 at 27 K down
    // to 5 cm^-3.
    ScriptedDialogs dialogs;
    Windows w;
    QString warnings, asRead;
    dialogs.answerDialog = [&](QDialog& d) {
        auto& dialog = dynamic_cast<ImportDialog&>(d);
        asRead = dialog.Warnings(); // U_H in mV without I, B, d: what is missing
        dialog.findChild<QComboBox*>(QStringLiteral("TemperatureUnit"))->setCurrentIndex(0);
        dialog.findChild<QComboBox*>(QStringLiteral("QuantityKind"))->setCurrentIndex(0);
        dialog.findChild<QComboBox*>(QStringLiteral("QuantityUnit"))->setCurrentIndex(0);
        warnings = dialog.Warnings();
        return int(QDialog::Rejected);
    };
    w.form1.OpenMeasuredFile(QString::fromUtf8(kBoard));
    QVERIFY2(asRead.startsWith("試料電流 I を入力してください"), qPrintable(asRead));
    QVERIFY2(warnings.contains("℃ で書かれた室温"), qPrintable(warnings));
    QVERIFY2(warnings.contains("密度 5.0895 cm^-3"), qPrintable(warnings));
    QVERIFY(w.form1.Measured().IsEmpty());
}

void TestForm1Import::unknownUnitAsksAndSheetIsReadAnew() {
    QTemporaryDir dir;
    // A unit the reader does not know is not guessed: the dialog asks.
    const QString odd = WriteTestFile(dir, "odd.csv", "T(K),n(1/ccm)\n300,1e15\n310,1e15\n");
    ScriptedDialogs dialogs;
    Windows w;
    int asked = 0;
    dialogs.answerDialog = [&](QDialog&) {
        ++asked;
        return int(QDialog::Rejected);
    };
    w.form1.OpenMeasuredFile(odd);
    QCOMPARE(asked, 1);

    // openpyxl's workbook: the U_H sheet opens the dialog; the p-Ge sheet
    // chosen there is recognised from its own header and units row.
    ColumnChoice first, second;
    dialogs.answerDialog = [&](QDialog& d) {
        auto& dialog = dynamic_cast<ImportDialog&>(d);
        first = dialog.Choice();
        if (!dialog.SelectSheet(1))
            return int(QDialog::Rejected);
        second = dialog.Choice();
        return int(QDialog::Accepted);
    };
    w.form1.OpenMeasuredFile(QStringLiteral(DUVA_IMPORT_DATA "/openpyxl.xlsx"));
    QCOMPARE(first.quantity, QuantityKind::HallVoltage);
    QCOMPARE(second.quantity, QuantityKind::Hall);
    QCOMPARE(second.unit, duva::QuantityUnit::PerCubicMetre);
    QCOMPARE(second.temperatureUnit, duva::TemperatureUnit::Kelvin);
    QCOMPARE(w.form1.Measured().Series().points[0].hallCoefficient, 2.73315e6);
}

void TestForm1Import::decimalCommasSaidInTheStatusBar() {
    QTemporaryDir dir;
    const QString path =
        WriteTestFile(dir, "euro.csv", "T (K);n (cm^-3)\n300;1,5e15\n310;1,6e15\n");
    ScriptedDialogs dialogs;
    Windows w;
    w.form1.OpenMeasuredFile(path);
    QVERIFY(dialogs.calls.empty());
    QCOMPARE(w.form1.Measured().Series().points[1].density, 1.6e15);
    QCOMPARE(w.form1.StatusText(), QString("測定データ: 2 点  (小数点のコンマを読みました)"));
}

void TestForm1Import::examplesOpenInOneStep() {
    ScriptedDialogs dialogs;
    Windows w;
    QCOMPARE(w.ui().Examples1->title(), QString("例題データ(&D)"));
    w.ui().ExampleNGe1->trigger();
    QVERIFY(dialogs.calls.empty());
    const MeasuredData& data = w.form1.Measured();
    QCOMPARE(data.FileName(), QString("nGe-teaching-board-27-125C.tsv"));
    QCOMPARE(int(data.Series().points.size()), 99);
    QVERIFY(std::fabs(data.Series().points[0].hallCoefficient * 1e-6 / -5.912e-3 - 1) < 1e-3);
    QCOMPARE(w.form1.StatusText(),
             QString("測定データ: 99 点  I = 20 mA, B = 0.213 T, d = 1 mm  材料を Ge にしました"));

    // p-Ge past its reversal: every row kept, the density chart shows the
    // rows of the first row's sign.
    w.ui().ExamplePGe1->trigger();
    QVERIFY(dialogs.calls.empty());
    QCOMPARE(int(data.Series().points.size()), 55);
    QCOMPARE(data.Series().mixedSign, 16);
    QCOMPARE(w.ui().Chart1->Measured().Count(), 55 - 16);
    QCOMPARE(w.form1.StatusText(),
             QString("測定データ: 55 点、R_H の符号が逆の行 16 を含みます  材料を Ge にしました"));
}

// The examples are germanium: opening one chooses Ge as a pick from the
// material list would, so its values, its transport defaults and the fit
// panel's material all follow.
void TestForm1Import::exampleChoosesItsMaterial() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    QCOMPARE(w.ui().ComboBox1->currentText(), QString(" Si"));
    w.form1.FitChosen();
    FitPanel* panel = w.form1.Fit().Panel();
    w.ui().ExamplePGe1->trigger();
    QVERIFY(dialogs.calls.empty());
    QCOMPARE(w.ui().ComboBox1->currentText(), QString(" Ge"));
    QCOMPARE(w.ui().Edit9->text(), QString("4"));
    QCOMPARE(w.ui().Edit10->text(), QString("0.7437"));
    QCOMPARE(w.form1.Transport().Edit(duva::TransportField::ElectronMobility)->text(),
             QString("3900"));
    QVERIFY2(panel->MaterialText().startsWith(QStringLiteral("材料: Ge ")),
             qPrintable(panel->MaterialText()));
    QCOMPARE(panel->ValueField(duva::FitParameter::GapAtZero)->text(), QString("0.7437"));
}

QTEST_MAIN(TestForm1Import)
#include "tst_form1_import.moc"
