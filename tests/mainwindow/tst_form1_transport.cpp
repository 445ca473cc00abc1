// SPDX-License-Identifier: GPL-3.0-or-later
// Transport in the window: the 移動度 page and its checks, the 伝導 page's
// curves, a run with the box unchecked left as it was, and the curve export
// against the batch tool.
#include "form1_fixture.h"

#include "mainwindow/window_fit.h"

#include "auxwindows/fit_panel.h"
#include "mainwindow/conduction_page.h"
#include "mainwindow/measured_data.h"
#include "mainwindow/model_options_page.h"
#include "mainwindow/transport_inputs.h"
#include "model/transport_fit.h"
#include "platform/chart_measured.h"
#include "platform/chart_overlay.h"
#include "platform/chart_widget.h"
#include "platform/report_grid.h"
#include "tools/sweep/sweep_cli.h"
#include "tools/sweep/sweep_options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <qcustomplot.h>

#include <cmath>
#include <sstream>

using duva::TransportField;

namespace {

bool RunAndWait(Windows& w) {
    QTest::mouseClick(w.ui().Button2, Qt::LeftButton);
    return QTest::qWaitFor([&] { return !w.form1.RunActive(); }, 60000);
}

void PickMaterial(Windows& w, const QString& text) {
    w.ui().ComboBox1->setCurrentText(text);
    emit w.ui().ComboBox1->textActivated(text);
}

// Everything a run leaves outside the charts: the text buffer and the report.
QStringList RunTexts(Windows& w) {
    QStringList texts;
    for (std::size_t i = 0; i < w.form1.TextBuffer().Count(); ++i)
        texts << QString::fromStdString(w.form1.TextBuffer().Line(i));
    ReportGrid* grid = w.ui().StringGrid1;
    for (int r = 0; r < grid->RowCount(); ++r)
        for (int c = 0; c < 4; ++c)
            texts << grid->Cell(c, r);
    return texts;
}

// p-type germanium over a range where it turns intrinsic.
void PTypeGe(Windows& w) {
    PickMaterial(w, QStringLiteral(" Ge"));
    Ui::TForm1& u = w.ui();
    u.Edit1->setText(QStringLiteral("12"));
    u.Edit2->setText(QStringLiteral("0"));
    u.Edit3->setText(QStringLiteral("11"));
    u.Edit4->setText(QStringLiteral("1E15"));
    u.Edit14->setText(QStringLiteral("20"));
    u.Edit15->setText(QStringLiteral("700"));
    u.Edit16->setText(QStringLiteral("20"));
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// n-type silicon, Nd = 2e15 cm^-3 at 45 meV, in the fields.
void NTypeSi(Windows& w, const char* nd, const char* level) {
    Ui::TForm1& u = w.ui();
    u.Edit1->setText(QString::fromLatin1(level));
    u.Edit2->setText(QString::fromLatin1(nd));
    u.Edit3->setText(QStringLiteral("45"));
    u.Edit4->setText(QStringLiteral("0"));
}

// A lab's table of R_H or rho (header `title`) made from the transport
// model of the fit panel's parameters, 40 K to 400 K.
QByteArray TransportTable(const duva::RunParameters& run, const duva::TransportParameters& t,
                          const char* title) {
    QByteArray text = QByteArray("T(K),") + title + "\n";
    const bool hall = QByteArray(title).startsWith("R_H");
    for (double temperature = 40; temperature <= 400; temperature += 15) {
        const duva::TransportPoint p = duva::ModelTransport(run, t, temperature);
        text += QByteArray::number(temperature) + ',' +
                QByteArray::number(hall ? p.hallCoefficient : p.resistivity, 'g', 17) + '\n';
    }
    return text;
}

// Opens the panel from the fields, fits, and gives the fitted parameters.
std::optional<duva::FitResult> FitInWindow(Windows& w) {
    w.form1.FitChosen();
    FitPanel* panel = w.form1.Fit().Panel();
    // Nd and ΔEd: a resistivity has no carrier type to choose the level by.
    panel->FitBox(duva::FitParameter::AcceptorDensity)->setChecked(false);
    panel->FitBox(duva::FitParameter::DonorLevel)->setChecked(true);
    panel->FitBox(duva::FitParameter::AcceptorLevel)->setChecked(false);
    panel->StartFit();
    if (!QTest::qWaitFor([&] { return !panel->FitRunning() && panel->LastResult(); }, 60000))
        return std::nullopt;
    return panel->LastResult();
}

// Transport on before the first run and runs kept: p-type Ge run twice,
// the first run kept.
bool TwoTransportRunsKept(Windows& w) {
    PTypeGe(w);
    w.form1.Transport().SetEnabled(true);
    w.ui().KeepRuns1->setChecked(true);
    if (!RunAndWait(w))
        return false;
    w.ui().Edit4->setText(QStringLiteral("1E16"));
    return RunAndWait(w);
}

} // namespace

class TestForm1Transport : public QObject {
    Q_OBJECT
  private slots:
    void OffAtStartAndDefaultsFollowTheMaterial() {
        ScriptedDialogs dialogs;
        Windows w;
        QVERIFY(w.Show());
        TransportInputs& t = w.form1.Transport();
        QVERIFY(!t.Enabled());
        QCOMPARE(w.ui().TabSheet8->parentWidget()->parentWidget(), w.ui().PageControl2);
        QCOMPARE(w.ui().PageControl2->indexOf(w.ui().TabSheet8), 3);
        QCOMPARE(w.ui().PageControl1->indexOf(w.ui().TabSheet9), 4);
        QCOMPARE(t.Edit(TransportField::Permittivity)->text(), QStringLiteral("11.9"));
        t.Edit(TransportField::HallFactor)->setText(QStringLiteral("1.18"));
        PickMaterial(w, QStringLiteral(" Ge"));
        QCOMPARE(t.Edit(TransportField::Permittivity)->text(), QStringLiteral("16"));
        QCOMPARE(t.Edit(TransportField::ElectronMobilityExponent)->text(), QStringLiteral("1.66"));
        QCOMPARE(t.Edit(TransportField::HoleMobility)->text(), QStringLiteral("1900"));
        // The Hall factor belongs to no material.
        QCOMPARE(t.Edit(TransportField::HallFactor)->text(), QStringLiteral("1.18"));
        QVERIFY(dialogs.calls.empty());
    }

    // A value out of range refuses the run as the other fields do: its page
    // in front, the field yellow, the message; a text that is not a number
    // is the usual error.
    void BadValuesRefuseTheRun() {
        ScriptedDialogs dialogs;
        Windows w;
        QVERIFY(w.Show());
        Ui::TForm1& u = w.ui();
        TransportInputs& t = w.form1.Transport();
        t.SetEnabled(true);
        t.Edit(TransportField::ElectronConductivityMass)->setText(QStringLiteral("0"));
        QTest::mouseClick(u.Button2, Qt::LeftButton);
        QVERIFY(!w.form1.RunActive());
        QCOMPARE(dialogs.calls.size(), std::size_t(1));
        QCOMPARE(dialogs.calls[0].text,
                 QStringLiteral("電子の伝導有効質量は０より大きくしてください"));
        QCOMPARE(u.PageControl2->currentWidget(), u.TabSheet8);
        QCOMPARE(t.Edit(TransportField::ElectronConductivityMass)
                     ->palette()
                     .color(QPalette::Active, QPalette::Base),
                 QColor(Qt::yellow));
        QVERIFY(u.StringGrid1->Cell(0, 0).isEmpty());

        t.Edit(TransportField::ElectronConductivityMass)->setText(QStringLiteral("0.26"));
        t.Edit(TransportField::Permittivity)->setText(QStringLiteral("abc"));
        dialogs.calls.clear();
        QTest::mouseClick(u.Button2, Qt::LeftButton);
        QVERIFY(!w.form1.RunActive());
        QCOMPARE(dialogs.calls.size(), std::size_t(1));
        QVERIFY(
            dialogs.calls[0].text.contains(QStringLiteral("'abc' は浮動小数点数ではありません")));
    }

    // With the box unchecked nothing of the run differs from a run with it
    // checked but the 伝導 page and the curve export's extra columns.
    void UncheckedRunIsUnchanged() {
        ScriptedDialogs dialogs;
        Windows w;
        QVERIFY(w.Show());
        PTypeGe(w);
        QVERIFY(RunAndWait(w));
        const QStringList off = RunTexts(w);
        const QByteArray csvOff = w.form1.CurveCsv();
        for (ChartWidget* chart : w.form1.ConductionCharts())
            for (int i = 0; i < chart->SeriesCount(); ++i)
                QCOMPARE(chart->Series(i).Count(), 0);
        QVERIFY(csvOff.startsWith("T(K),1000/T(1/K),n(cm^-3),p(cm^-3),EF(eV),Eg(eV),degenerate\n"));

        w.form1.Transport().SetEnabled(true);
        QVERIFY(RunAndWait(w));
        QCOMPARE(RunTexts(w), off);
        QVERIFY(w.form1.ConductionCharts()[0]->Series(0).Count() > 0);
        const QByteArray csvOn = w.form1.CurveCsv();
        QCOMPARE(csvOn.count('\n'), csvOff.count('\n'));
        QVERIFY(csvOn.startsWith(csvOff.left(csvOff.indexOf('\n')) + ",mu_n(cm^2/Vs)"));
        QVERIFY(dialogs.calls.empty());
    }

    // p-type Ge: |R_H| is drawn as positive at low temperature (large
    // 1000/T) and negative once intrinsic electrons take over.
    void SignChangeOnTheConductionPage() {
        ScriptedDialogs dialogs;
        Windows w;
        QVERIFY(w.Show());
        PTypeGe(w);
        w.form1.Transport().SetEnabled(true);
        QVERIFY(RunAndWait(w));
        ChartWidget* chart = w.form1.Conduction().ResistivityChart();
        ChartSeries& positive = chart->Series(1);
        ChartSeries& negative = chart->Series(2);
        QVERIFY(positive.Count() > 0 && negative.Count() > 0);
        QCOMPARE(positive.Count() + negative.Count(), chart->Series(0).Count());
        // x ascending: the positive part lies wholly right of the negative.
        QVERIFY(positive.X(0) > negative.X(negative.Count() - 1));
        QCOMPARE(w.form1.Conduction().MobilityChart()->Series(0).Count(), chart->Series(0).Count());
        // The page's chart is the front chart for figures and print.
        w.ui().PageControl1->setCurrentWidget(w.ui().TabSheet9);
        QCOMPARE(w.form1.FrontChart(), chart);
        QVERIFY(w.ui().SaveFigure1->isEnabled());
        w.form1.Conduction().ShowChart(1);
        QCOMPARE(w.form1.FrontChart(), w.form1.Conduction().MobilityChart());
        QVERIFY(!chart->ToPng(1.0).isEmpty());
    }

    // The linear R_H chart shows the zero crossing and the page names the
    // model's reversal temperature; a measured Hall run through its reversal
    // is drawn there with its sign, and on the density chart as a Hall
    // density up to the reversal only.
    void HallReversalOnTheLinearAxis() {
        ScriptedDialogs dialogs;
        Windows w;
        QVERIFY(w.Show());
        PTypeGe(w);
        w.form1.Transport().SetEnabled(true);
        QVERIFY(RunAndWait(w));
        ConductionPage& page = w.form1.Conduction();
        ChartSeries& hall = page.HallLinearChart()->Series(0);
        QCOMPARE(hall.Count(), page.ResistivityChart()->Series(0).Count());
        const std::optional<double> reversal = page.ModelReversal();
        QVERIFY(reversal);
        int crossings = 0;
        for (int i = 1; i < hall.Count(); ++i)
            if ((hall.Y(i) > 0) != (hall.Y(i - 1) > 0)) {
                ++crossings;
                QVERIFY(*reversal > hall.X(i - 1) && *reversal < hall.X(i));
            }
        QCOMPARE(crossings, 1);
        QVERIFY2(page.ReversalLabel()->text().contains(QString::number(*reversal, 'f', 1) + " K"),
                 qPrintable(page.ReversalLabel()->text()));
        page.ShowChart(2);
        QCOMPARE(page.ShownChart(), page.HallLinearChart());

        w.form1.OpenMeasuredFile(QStringLiteral(DUVA_EXAMPLES "/pGe-van-der-Pauw-100-347K.csv"));
        MeasuredMarks& linear = page.HallLinearChart()->Measured();
        QCOMPARE(linear.Count(), 55);
        int negative = 0;
        for (int i = 0; i < linear.Count(); ++i)
            negative += linear.At(i).y < 0;
        QCOMPARE(negative, 16);
        // The density chart: a Hall density, labelled as such, up to the
        // data's reversal (272.8 K) only.
        MeasuredMarks& density = w.ui().Chart1->Measured();
        QCOMPARE(density.Count(), 55 - 16);
        for (int i = 0; i < density.Count(); ++i)
            QVERIFY(density.At(i).x > 1000 / 272.8);
        QVERIFY2(density.LegendText().startsWith(QStringLiteral("ホール密度 r_H/(q|R_H|)")),
                 qPrintable(density.LegendText()));
    }

    // The window's curve export is the batch tool's csv for the same inputs.
    void CurveCsvMatchesTheBatchTool() {
        ScriptedDialogs dialogs;
        Windows w;
        QVERIFY(w.Show());
        PTypeGe(w);
        TransportInputs& t = w.form1.Transport();
        t.SetEnabled(true);
        t.Edit(TransportField::HallFactor)->setText(QStringLiteral("1.18"));
        w.ui().BandEdges1->trigger();
        QVERIFY(RunAndWait(w));

        std::vector<std::string> args = {"--format",       "csv",        "--columns",
                                         "aids,transport", "--material", "ge"};
        const duva::FieldTexts texts = w.form1.Fields().Texts();
        for (const duva::FieldOption& o : duva::FieldOptions())
            args.push_back(std::string(o.name) + "=" + texts[o.field]);
        for (const duva::TransportOption& o : duva::TransportOptions())
            args.push_back(std::string(o.name) + "=" + t.Edit(o.field)->text().toStdString());
        std::ostringstream out, err;
        QCOMPARE(duva::RunSweepCli(args, out, err), 0);
        QCOMPARE(w.form1.CurveCsv(), QByteArray::fromStdString(out.str()));
    }

    // Masetti's mobility (モデル page) and r_Hp (移動度 page) reach the curve
    // export as the batch tool computes them, and leave the run's text and
    // report as they were; Ge refuses Masetti with the モデル page in front.
    void MobilityChoiceAndHoleHallFactorMatchTheBatchTool() {
        ScriptedDialogs dialogs;
        Windows w;
        QVERIFY(w.Show());
        Ui::TForm1& u = w.ui();
        PickMaterial(w, QStringLiteral(" Si"));
        NTypeSi(w, "1E16", "45");
        u.Edit14->setText(QStringLiteral("100"));
        u.Edit15->setText(QStringLiteral("500"));
        u.Edit16->setText(QStringLiteral("20"));
        TransportInputs& t = w.form1.Transport();
        t.SetEnabled(true);
        QVERIFY(t.Edit(TransportField::HoleHallFactor)->text().isEmpty());
        QVERIFY(RunAndWait(w));
        const QStringList texts = RunTexts(w);
        const QByteArray conwell = w.form1.CurveCsv();

        ModelOptionsPage& page = w.form1.ModelOptions();
        QCOMPARE(page.Mobility(), duva::MobilityModel::ConwellWeisskopf);
        page.MobilityBox()->setCurrentIndex(int(duva::MobilityModel::MasettiPhosphorus));
        t.Edit(TransportField::HoleHallFactor)->setText(QStringLiteral("0.87"));
        QVERIFY(RunAndWait(w));
        QCOMPARE(RunTexts(w), texts);
        QVERIFY(w.form1.CurveCsv() != conwell);
        std::vector<std::string> args = {"--format",  "csv",        "--columns",
                                         "transport", "--mobility", "masetti"};
        const duva::FieldTexts fields = w.form1.Fields().Texts();
        for (const duva::FieldOption& o : duva::FieldOptions())
            args.push_back(std::string(o.name) + "=" + fields[o.field]);
        for (const duva::TransportOption& o : duva::TransportOptions())
            args.push_back(std::string(o.name) + "=" + t.Edit(o.field)->text().toStdString());
        std::ostringstream out, err;
        QCOMPARE(duva::RunSweepCli(args, out, err), 0);
        QCOMPARE(w.form1.CurveCsv(), QByteArray::fromStdString(out.str()));

        PickMaterial(w, QStringLiteral(" Ge"));
        u.PageControl2->setCurrentIndex(0);
        QTest::mouseClick(u.Button2, Qt::LeftButton);
        QVERIFY(!w.form1.RunActive());
        QCOMPARE(dialogs.calls.size(), std::size_t(1));
        QCOMPARE(dialogs.calls[0].text,
                 QStringLiteral("Masetti の移動度はシリコン (材料 1) にだけ使えます"));
        QCOMPARE(u.PageControl2->currentWidget(), u.ModelSheet);
        // Unchecked, the mobility does not matter: Ge runs.
        t.SetEnabled(false);
        QVERIFY(RunAndWait(w));
        page.MobilityBox()->setCurrentIndex(int(duva::MobilityModel::ConwellWeisskopf));
        QCOMPARE(dialogs.calls.size(), std::size_t(1));
    }

    // Kept runs and the display scale reach the 伝導 page's charts too.
    void KeptRunsAndScaleOnTheConductionPage() {
        ScriptedDialogs dialogs;
        Windows w;
        QVERIFY(w.Show());
        QVERIFY(TwoTransportRunsKept(w));
        for (ChartWidget* chart : w.form1.ConductionCharts())
            QCOMPARE(chart->KeptRunCount(), 1);
        w.ui().ClearKeptRuns1->trigger();
        for (ChartWidget* chart : w.form1.ConductionCharts())
            QCOMPARE(chart->KeptRunCount(), 0);
        w.form1.ZoomInChosen();
        for (ChartWidget* chart : w.form1.ConductionCharts())
            QCOMPARE(chart->DisplayScale(), w.form1.ChartScale());
    }

    // Transport on before the first run, runs kept, then a run with the box
    // unchecked: the 伝導 page keeps the kept runs, and its legend and
    // readout speak only of what is drawn.
    void TransportOffAfterKeptRuns() {
        ScriptedDialogs dialogs;
        Windows w;
        QVERIFY(w.Show());
        QVERIFY(TwoTransportRunsKept(w));
        w.form1.Transport().SetEnabled(false);
        w.ui().Edit4->setText(QStringLiteral("1E17"));
        QVERIFY(RunAndWait(w));
        for (ChartWidget* chart : w.form1.ConductionCharts()) {
            QCOMPARE(chart->KeptRunCount(), 2);
            QStringList drawn;
            for (int i = 0; i < chart->SeriesCount(); ++i) {
                ChartSeries& series = chart->Series(i);
                QCOMPARE(series.Count(), 0);
                if (!series.LegendText().isEmpty())
                    drawn << series.LegendText();
            }
            chart->Plot()->replot();
            for (const QString& text : chart->LegendTexts(true)) {
                QVERIFY2(!text.trimmed().isEmpty(), qPrintable(text));
                QVERIFY2(!drawn.contains(text), qPrintable(text));
            }
            const QPoint at = chart->Plot()->axisRect()->rect().center();
            const QStringList lines = chart->ReadoutText(at).split('\n', Qt::SkipEmptyParts);
            for (int i = 0; i < chart->SeriesCount(); ++i) {
                const QString name = chart->Series(i).ReadoutName();
                if (!name.isEmpty())
                    QVERIFY2(lines.filter(name + "  ").isEmpty(), qPrintable(lines.join('|')));
            }
        }
        QVERIFY(dialogs.calls.empty());
    }

    // A measured R_H or rho, made from the model with known Nd and ΔEd, is
    // drawn on the 伝導 page with transport on and fitted there with the
    // two-carrier formulas: the fit finds Nd and ΔEd again.
    void MeasuredTransportFittedInTheWindow_data() {
        QTest::addColumn<QByteArray>("title");
        QTest::newRow("Hall coefficient") << QByteArray("R_H(cm^3/C)");
        QTest::newRow("resistivity") << QByteArray("rho(Ohm cm)");
    }
    void MeasuredTransportFittedInTheWindow() {
        QFETCH(QByteArray, title);
        ScriptedDialogs dialogs;
        Windows w;
        QVERIFY(w.Show());
        TransportInputs& t = w.form1.Transport();
        t.SetEnabled(true);
        t.Edit(TransportField::HallFactor)->setText(QStringLiteral("1.18"));
        NTypeSi(w, "2E15", "45");
        w.form1.FitChosen();
        FitPanel* panel = w.form1.Fit().Panel();
        const duva::RunParameters truth = panel->Parameters();
        duva::TransportParameters transport;
        duva::TransportField field;
        QString message;
        QVERIFY(t.Read(transport, field, message));
        panel->close();

        QTemporaryDir dir;
        const QString path =
            WriteFile(dir, QStringLiteral("lab.csv"), TransportTable(truth, transport, title));
        w.form1.OpenMeasuredFile(path);
        QVERIFY(dialogs.calls.empty());
        ChartWidget* chart = w.form1.Conduction().ResistivityChart();
        QCOMPARE(w.ui().PageControl1->currentWidget(), w.ui().TabSheet9);
        QCOMPARE(chart->Measured().Count(), 25);
        // The marks are the file's |R_H| (read with the import's r_H = 1)
        // or rho, whichever the file holds.
        const duva::TransportPoint at40 = duva::ModelTransport(truth, transport, 40);
        const double first =
            title.startsWith("R_H") ? std::fabs(at40.hallCoefficient) : at40.resistivity;
        QVERIFY(std::fabs(chart->Measured().At(24).y / first - 1) < 1e-9);
        QVERIFY(chart->Measured().LegendText().contains(QStringLiteral("lab.csv")));
        // Chart1 has no place for a resistivity.
        QCOMPARE(w.ui().Chart1->Measured().Count(), title.startsWith("R_H") ? 25 : 0);

        NTypeSi(w, "5E14", "30");
        const std::optional<duva::FitResult> result = FitInWindow(w);
        QVERIFY(result);
        QCOMPARE(result->status, duva::FitResult::Status::Converged);
        QVERIFY2(std::fabs(result->fitted.doping.donorDensity / 2e15 - 1) < 1e-4,
                 qPrintable(QString::number(result->fitted.doping.donorDensity)));
        QVERIFY(std::fabs(result->fitted.doping.donorLevel / duva::kMilli - 45) < 1e-3);
        // The fitted curve is drawn on the 伝導 page, not on Chart1.
        QVERIFY(w.form1.Fit().Panel()->TransportModel());
        QCOMPARE(w.form1.Fit().Curve().Count(), 0);
        const ChartOverlayCurve* curve = chart->findChild<ChartOverlayCurve*>();
        QVERIFY(curve && curve->Count() > 100);
        QVERIFY(dialogs.calls.empty());
    }

    // The fit of a resistivity needs the 移動度 page's values: a bad one is
    // named and nothing is fitted.
    void ResistivityFitWithBadTransportValuesSaysWhy() {
        ScriptedDialogs dialogs;
        Windows w;
        QVERIFY(w.Show());
        duva::MeasuredSeries rho;
        rho.quantity = duva::QuantityKind::Resistivity;
        for (double temperature : {100.0, 200.0, 300.0})
            rho.points.push_back({temperature, 2.5, 0});
        w.form1.Measured().Set(rho, QStringLiteral("rho.csv"), false);
        // Transport off and no transport run: nowhere to draw them yet.
        QCOMPARE(w.form1.Conduction().ResistivityChart()->Measured().Count(), 0);
        w.form1.Transport().Edit(TransportField::Permittivity)->setText(QStringLiteral("abc"));
        w.form1.FitChosen();
        w.form1.Fit().Panel()->StartFit();
        QCOMPARE(dialogs.calls.size(), std::size_t(1));
        QVERIFY(dialogs.calls[0].text.contains(QStringLiteral("「移動度」ページ")));
        QVERIFY(!w.form1.Fit().Panel()->FitRunning());
        // Turned on, the page shows them.
        w.form1.Transport().SetEnabled(true);
        QCOMPARE(w.form1.Conduction().ResistivityChart()->Measured().Count(), 3);
    }

    // The window's own curve csv reopens as measured data: the majority
    // carrier's density, and its conductivity column is no uncertainty.
    void CurveCsvReopensAsMeasuredData() {
        ScriptedDialogs dialogs;
        Windows w;
        QVERIFY(w.Show());
        PTypeGe(w);
        w.form1.Transport().SetEnabled(true);
        QVERIFY(RunAndWait(w));
        QTemporaryDir dir;
        const QByteArray csv = w.form1.CurveCsv();
        w.form1.OpenMeasuredFile(WriteFile(dir, QStringLiteral("curves.csv"), csv));
        QVERIFY(dialogs.calls.empty());
        const MeasuredData& measured = w.form1.Measured();
        QCOMPARE(int(measured.Series().points.size()), int(csv.count('\n')) - 1);
        QCOMPARE(measured.Series().carrier, duva::MeasuredQuantity::Holes);
        QVERIFY(!measured.HasUncertainty());
        for (const duva::MeasuredPoint& p : measured.Series().points)
            QCOMPARE(p.sigma, 0.0);
        QVERIFY(!w.ui().Chart1->Measured().HasErrorBars());
    }

    void ExportWithoutARunSaysSo() {
        ScriptedDialogs dialogs;
        Windows w;
        QVERIFY(w.Show());
        w.ui().ExportCurves1->trigger();
        QCOMPARE(dialogs.calls.size(), std::size_t(1));
        QCOMPARE(dialogs.calls[0].kind, DialogCall::Message);
    }
};

QTEST_MAIN(TestForm1Transport)
#include "tst_form1_transport.moc"
