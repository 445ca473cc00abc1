// SPDX-License-Identifier: GPL-3.0-or-later
// R_H and rho of one file in the window: both kept (or the resistivity
// left out in the import dialog), both drawn on the 伝導 page and in its
// figures, fitted together from the fit panel as the fit tool's --joint
// fits them, and dropped together.
#include "form1_fixture.h"

#include "mainwindow/window_fit.h"

#include "auxwindows/fit_panel.h"
#include "auxwindows/import_dialog.h"
#include "mainwindow/conduction_page.h"
#include "mainwindow/measured_data.h"
#include "mainwindow/measured_import.h"
#include "mainwindow/transport_inputs.h"
#include "model/doping_fit.h"
#include "platform/chart_legend.h"
#include "platform/chart_measured.h"
#include "platform/chart_widget.h"
#include "tools/fit/fit_cli.h"
#include "tools/fit/fit_options.h"
#include "tools/sweep/sweep_options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <qcustomplot.h>

#include <cmath>
#include <sstream>

using namespace duva;

namespace {

const QString kPGe = QStringLiteral(DUVA_EXAMPLES "/pGe-van-der-Pauw-100-347K.csv");
const QString kPGeName = QStringLiteral("pGe-van-der-Pauw-100-347K.csv");

// The value of `name` in the fit tool's csv table.
double CsvValue(const std::string& csv, const std::string& name) {
    std::istringstream lines(csv);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(name + ",", 0) == 0)
            return std::stod(line.substr(name.size() + 1));
    return std::nan("");
}

void PTypeGe(Windows& w) {
    w.ui().ComboBox1->setCurrentText(QStringLiteral(" Ge"));
    emit w.ui().ComboBox1->textActivated(QStringLiteral(" Ge"));
    w.form1.Fields().SetText(Field::DonorLevel, "12");
    w.form1.Fields().SetText(Field::DonorDensity, "1E13");
    w.form1.Fields().SetText(Field::AcceptorLevel, "11");
    w.form1.Fields().SetText(Field::AcceptorDensity, "3E15");
}

} // namespace

class TestForm1TwoSeries : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // No choice remembered from another test (r_H, a sample sheet).
    void init() { RememberColumnChoice(ColumnChoice{}); }
    void exampleKeepsAndDrawsBoth();
    void onlyHallAsBefore();
    void dialogReadsOrLeavesOutTheResistivity_data();
    void dialogReadsOrLeavesOutTheResistivity();
    void jointFitMatchesTheFitTool();
};

void TestForm1TwoSeries::exampleKeepsAndDrawsBoth() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    w.ui().ExamplePGe1->trigger();
    QVERIFY(dialogs.calls.empty());
    const MeasuredData& data = w.form1.Measured();
    QCOMPARE(int(data.Series().points.size()), 55);
    QCOMPARE(data.Series().quantity, QuantityKind::Hall);
    QVERIFY(data.HasResistivity());
    QCOMPARE(int(data.Resistivity().points.size()), 55);
    QCOMPARE(data.Resistivity().quantity, QuantityKind::Resistivity);
    QCOMPARE(data.Resistivity().points[0].density, 1.23253e2);
    QCOMPARE(data.Resistivity().points[0].temperature, 99.985);

    // Transport off: the 伝導 page shows neither.
    ChartWidget* chart = w.form1.Conduction().ResistivityChart();
    QCOMPARE(chart->Measured(1).Count(), 0);
    w.form1.Transport().SetEnabled(true);
    QCOMPARE(chart->Measured(0).Count(), 55);
    QCOMPARE(chart->Measured(1).Count(), 55);
    const QString legend = QStringLiteral("ρ 測定値（%1）").arg(kPGeName);
    QCOMPARE(chart->Measured(1).LegendText(), legend);
    QCOMPARE(chart->Measured(1).Color(), chart->Series(0).Color());
    QVERIFY(chart->LegendTexts().contains(legend));
    QVERIFY(chart->LegendTexts(true).contains(chart->Measured(0).LegendText()));
    QVERIFY(chart->LegendTexts(true).contains(legend));
    // The axes take in rho (123-... Ohm cm) as well as R_H (in cm^3/C).
    double x0, x1, y0, y1;
    QVERIFY(chart->Measured(1).Ranges(true, x0, x1, y0, y1));
    QVERIFY(chart->LeftAxis().Minimum() <= y0 && chart->LeftAxis().Maximum() >= y1);
    const QByteArray svg = chart->ToSvg();
    // An exported figure names both, R_H's and rho's entry.
    QCOMPARE(svg.count(kPGeName.toUtf8()), 2);
    // The readout names rho beside R_H.
    QVERIFY(chart->Measured(1).ReadoutName().contains(QStringLiteral("抵抗率")));

    w.form1.Transport().SetEnabled(false);
    QCOMPARE(chart->Measured(1).Count(), 0);
    w.form1.Transport().SetEnabled(true);
    QCOMPARE(chart->Measured(1).Count(), 55);

    // Clearing drops both.
    w.ui().ClearMeasured1->trigger();
    QVERIFY(data.IsEmpty());
    QVERIFY(!data.HasResistivity());
    QCOMPARE(chart->Measured(0).Count(), 0);
    QCOMPARE(chart->Measured(1).Count(), 0);

    // Another file drops the resistivity too.
    w.ui().ExamplePGe1->trigger();
    QVERIFY(data.HasResistivity());
    w.ui().ExampleNGe1->trigger();
    QVERIFY(!data.HasResistivity());
    QCOMPARE(chart->Measured(1).Count(), 0);
    QVERIFY(dialogs.calls.empty());
}

// A file with R_H only: one series, nothing beside it, no joint fit offered.
void TestForm1TwoSeries::onlyHallAsBefore() {
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    Windows w;
    QVERIFY(w.Show());
    w.form1.Transport().SetEnabled(true);
    w.form1.OpenMeasuredFile(
        WriteTestFile(dir, "rh.csv", "T(K),R_H(m^3/C)\n100,2.7\n150,2.8\n200,2.9\n"));
    QVERIFY(dialogs.calls.empty());
    QCOMPARE(int(w.form1.Measured().Series().points.size()), 3);
    QVERIFY(!w.form1.Measured().HasResistivity());
    ChartWidget* chart = w.form1.Conduction().ResistivityChart();
    QCOMPARE(chart->Measured(0).Count(), 3);
    QCOMPARE(chart->Measured(1).Count(), 0);
    QCOMPARE(w.form1.StatusText(), QString("測定データ: 3 点"));
    w.form1.FitChosen();
    FitPanel* panel = w.form1.Fit().Panel();
    QVERIFY(panel->JointBox());
    QVERIFY(!panel->JointBox()->isVisible());
    QVERIFY(!panel->JointFit());
}

void TestForm1TwoSeries::dialogReadsOrLeavesOutTheResistivity_data() {
    QTest::addColumn<bool>("kept");
    QTest::newRow("U_p read into rho with the sample sheet") << true;
    QTest::newRow("the resistivity left out") << false;
}

// R_H beside a sample voltage: the dialog asks for the sheet U_p needs and
// names the column it reads beside R_H.
void TestForm1TwoSeries::dialogReadsOrLeavesOutTheResistivity() {
    QFETCH(bool, kept);
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    QString boxText;
    dialogs.answerDialog = [&](QDialog& d) {
        auto& dialog = static_cast<ImportDialog&>(d);
        QCheckBox* box = dialog.ResistivityBox();
        boxText = box->text();
        if (!box->isChecked() || !box->isEnabled())
            return int(QDialog::Rejected);
        // The sheet of U_p: I, L, w, d; without it OK is refused.
        if (dialog.Problem().isEmpty())
            return int(QDialog::Rejected);
        for (const auto& [name, text] :
             {std::pair{"SampleCurrent", "10 mA"}, std::pair{"SampleLength", "10 mm"},
              std::pair{"SampleWidth", "2 mm"}, std::pair{"SampleThickness", "1 mm"}})
            dialog.findChild<QLineEdit*>(QLatin1String(name))->setText(QLatin1String(text));
        if (!kept)
            box->click();
        if (!dialog.Problem().isEmpty())
            return int(QDialog::Rejected);
        dialog.accept();
        return dialog.result();
    };
    Windows w;
    w.form1.OpenMeasuredFile(WriteTestFile(dir, "bar.csv",
                                           "T(K),R_H(cm^3/C),U_p(mV)\n100,2000,50\n200,2100,"
                                           "60\n300,-500,20\n"));
    QCOMPARE(int(dialogs.calls.size()), 1);
    QCOMPARE(dialogs.calls[0].text, QString("ImportDialog"));
    QCOMPARE(boxText, QString("抵抗率の列も読む(&R): 3 列目: U_p(mV)"));
    const MeasuredData& data = w.form1.Measured();
    QCOMPARE(int(data.Series().points.size()), 3);
    QCOMPARE(data.HasResistivity(), kept);
    if (kept) {
        // rho = U_p w d / (I L) = 0.05 V * 2 mm * 1 mm / (10 mA * 10 mm),
        // in Ohm cm.
        const double rho = 0.05 * 2e-3 * 1e-3 / (10e-3 * 10e-3) * 100;
        QVERIFY(std::fabs(data.Resistivity().points[0].density / rho - 1) < 1e-12);
        QCOMPARE(int(data.Resistivity().points.size()), 3);
    }
}

// The joint fit from the panel: the fit tool's --joint on the same file,
// range, start and transport values gives the same values.
void TestForm1TwoSeries::jointFitMatchesTheFitTool() {
    ScriptedDialogs dialogs;
    Windows w;
    QVERIFY(w.Show());
    PTypeGe(w);
    TransportInputs& transport = w.form1.Transport();
    transport.SetEnabled(true);
    transport.Edit(TransportField::HallFactor)->setText(QStringLiteral("1"));
    w.ui().ExamplePGe1->trigger();
    w.form1.FitChosen();
    FitPanel* panel = w.form1.Fit().Panel();
    QVERIFY(panel->JointBox()->isVisibleTo(panel));
    QVERIFY(panel->JointBox()->isChecked());
    QVERIFY(panel->JointFit());
    for (int i = 0; i < FitPanel::kParameterCount; ++i)
        panel->FitBox(FitParameter(i))->setChecked(false);
    panel->FitBox(FitParameter::AcceptorDensity)->setChecked(true);
    panel->FitBox(FitParameter::GapAtZero)->setChecked(true);
    panel->SetFitRange(120, 340);
    panel->StartFit();
    QVERIFY(QTest::qWaitFor([&] { return !panel->FitRunning(); }, 120000));
    QVERIFY2(panel->LastResult(), qPrintable(panel->ResultText()));
    const FitResult& r = *panel->LastResult();
    QCOMPARE(r.status, FitResult::Status::Converged);
    int hall = 0, rho = 0;
    for (const MeasuredPoint& p : w.form1.Measured().Series().points)
        hall += p.temperature >= 120 && p.temperature <= 340;
    for (const MeasuredPoint& p : w.form1.Measured().Resistivity().points)
        rho += p.temperature >= 120 && p.temperature <= 340;
    QVERIFY(hall > 40 && hall == rho);
    QCOMPARE(r.dof, hall + rho - 2);
    QVERIFY2(panel->ResultText().contains(
                 QStringLiteral("R_H %1 点と ρ %2 点を一緒にフィットしました").arg(hall).arg(rho)),
             qPrintable(panel->ResultText()));
    // The model's rho beside its |R_H| on the 伝導 page, named in figures.
    ChartWidget* chart = w.form1.Conduction().ResistivityChart();
    QVERIFY(chart->LegendTexts(true).contains(QStringLiteral("フィットのモデル曲線 (ρ)")));
    // Both ratios in the residual plot, told apart.
    ChartWidget* plot = panel->ResidualPlot();
    QVERIFY(plot->Measured(0).Count() > 0);
    QCOMPARE(plot->Measured(1).Count(), rho);
    QCOMPARE(plot->LegendTexts(), (QStringList{QStringLiteral("R_H"), QStringLiteral("ρ")}));
    QTRY_VERIFY(plot->Legend().Visible()); // drawn at the next replot

    std::vector<std::string> args = {
        kPGe.toStdString(), "--joint", "--fit",      "acceptor-density,gap",
        "--tmin",           "120",     "--tmax",     "340",
        "--format",         "csv",     "--material", "ge"};
    const FieldTexts texts = w.form1.Fields().Texts();
    // The model's fields; the sweep's temperatures are no option of a fit.
    for (const FieldOption& o : FieldOptions())
        if (o.field < Field::StartTemperature || o.field > Field::TemperatureStep)
            args.push_back(std::string(o.name) + "=" + texts[o.field]);
    for (const TransportOption& o : TransportOptions())
        args.push_back(std::string(o.name) + "=" + transport.Edit(o.field)->text().toStdString());
    std::ostringstream out, err;
    QVERIFY2(RunFitCli(args, out, err) == 0, err.str().c_str());
    const double na = CsvValue(out.str(), "acceptor-density");
    const double gap = CsvValue(out.str(), "gap");
    QVERIFY2(std::fabs(r.fitted.doping.acceptorDensity / na - 1) < 1e-6, out.str().c_str());
    QVERIFY2(std::fabs(r.fitted.material.gapAtZero / gap - 1) < 1e-6, out.str().c_str());
    QCOMPARE(double(r.dof), CsvValue(out.str(), "dof"));

    // Unchecked: R_H alone, as before.
    panel->JointBox()->setChecked(false);
    QVERIFY(!panel->JointFit());
    panel->StartFit();
    QVERIFY(QTest::qWaitFor([&] { return !panel->FitRunning(); }, 120000));
    QVERIFY(panel->LastResult());
    QCOMPARE(panel->LastResult()->dof, hall - 2);
    QVERIFY(!panel->ResultText().contains(QStringLiteral("一緒にフィット")));
    QCOMPARE(plot->Measured(1).Count(), 0);
    QVERIFY(plot->LegendTexts().isEmpty());
    QTRY_VERIFY(!plot->Legend().Visible());
    QVERIFY(!chart->LegendTexts(true).contains(QStringLiteral("フィットのモデル曲線 (ρ)")));
    QVERIFY(dialogs.calls.empty());
}

QTEST_MAIN(TestForm1TwoSeries)
#include "tst_form1_twoseries.moc"
