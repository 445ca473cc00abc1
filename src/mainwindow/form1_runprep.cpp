// SPDX-License-Identifier: GPL-3.0-or-later
// The run command, second half: text buffer, report header, the curves
// emptied, the chart axes sized from the two end temperatures, the density
// curves hidden, and the worker started.
#include "mainwindow/form1.h"

#include "mainwindow/kept_runs.h"

#include "mainwindow/parameter_fields.h"
#include "mainwindow/window_fit.h"
#include "model/impurity_degeneracy.h"
#include "model/report_layout.h"
#include "model/sweep_walk.h"
#include "model/text_result.h"
#include "platform/chart_widget.h"
#include "platform/report_grid.h"
#include "ui_form1.h"

namespace {
// Left-axis range from the values at the two ends, chosen by a plain
// greater-than test (equal values give the end value as the maximum), with
// `margin` added above and taken off below.
void SetRangeFromEnds(ChartAxis& axis, double atStart, double atEnd, double margin) {
    if (atStart > atEnd)
        axis.SetMinMax(atEnd - margin, atStart + margin);
    else
        axis.SetMinMax(atStart - margin, atEnd + margin);
}

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}
} // namespace

void TForm1::PrepareRun() {
    // One worker at a time: a sweep still under way ends here, and nothing
    // of it reaches the window after this point.
    EndActiveWorker();

    const duva::FieldTexts texts = fields_->Texts();
    runParameters.statistics = SelectedStatistics();
    runParameters.finish = SelectedWalkFinish();
    const std::string statisticsLine = duva::StatisticsLine(runParameters.statistics);
    const std::string degeneracyLine = duva::DegeneracyLine(runParameters.doping.degeneracy);

    // Text buffer: the fourteen input texts as they stand (and the
    // statistics, when they are not Boltzmann's, and the degeneracy factors,
    // when they are not the original's).
    Memo1.Clear();
    for (const std::string& line : texts.text)
        Memo1.Append(line);
    if (!statisticsLine.empty())
        Memo1.Append(statisticsLine);
    if (!degeneracyLine.empty())
        Memo1.Append(degeneracyLine);

    // Report header. Column 0 converts each field again (the material index
    // for the first time); a text that is not a number stops the command at
    // that cell.
    ReportGrid* grid = ui->StringGrid1;
    for (int row = 0; row < static_cast<int>(duva::kFieldCount); ++row)
        grid->SetCell(0, row, Text(duva::ReportHeaderNumber(texts, row)));
    grid->SetCell(0, 14, QString());
    grid->SetCell(0, 15, QString());
    if (!statisticsLine.empty() || !grid->Cell(0, duva::kReportHeaderRows).isEmpty())
        grid->SetCell(0, duva::kReportHeaderRows, Text(statisticsLine));
    if (!degeneracyLine.empty() || !grid->Cell(0, duva::kReportDegeneracyRow).isEmpty())
        grid->SetCell(0, duva::kReportDegeneracyRow, Text(degeneracyLine));
    for (int row = 0; row < duva::kReportLabelRows; ++row)
        grid->SetCell(1, row, Text(duva::ReportHeaderLabel(texts, row)));
    for (int col = 0; col < duva::kReportColumns; ++col)
        grid->SetCell(col, duva::kReportTitleRow, Text(duva::ReportTitles()[col]));

    // Empty the four curves (their points kept aside first when asked); a
    // slope read from the previous curve goes with it.
    KeepPreviousRun(texts);
    fit_->ClearSlopeNote();
    ui->Chart1->Series(0).Clear();
    ui->Chart1->Series(1).Clear();
    ui->Chart2->Series(0).Clear();
    ui->Chart3->Series(0).Clear();

    // The two end-temperature searches, with the window's own search state.
    const duva::EndpointResults ends = duva::SolveEndpoints(runParameters, endpointState);
    startPoint = ends.start;
    endPoint = ends.end;

    // Bottom axes: 1000/T, the start temperature at the right.
    const double xMax = 1000.0 / runParameters.sweep.startTemperature;
    const double xMin = 1000.0 / runParameters.sweep.endTemperature;
    for (ChartWidget* chart : {ui->Chart1, ui->Chart2, ui->Chart3})
        chart->BottomAxis().SetMinMax(xMin, xMax);
    // Left axes: the electron density (no margin), the Fermi level and the
    // band gap (0.05 eV above and below).
    SetRangeFromEnds(ui->Chart1->LeftAxis(), startPoint.electrons, endPoint.electrons, 0);
    SetRangeFromEnds(ui->Chart2->LeftAxis(), startPoint.fermiLevel, endPoint.fermiLevel, 0.05);
    SetRangeFromEnds(ui->Chart3->LeftAxis(), startPoint.bandGap, endPoint.bandGap, 0.05);
    keptRuns_->Cover();

    // The density curves stay hidden until the sweep ends.
    ui->Chart1->Series(0).SetActive(false);
    ui->Chart1->Series(1).SetActive(false);
    for (ChartWidget* chart : {ui->Chart1, ui->Chart2, ui->Chart3})
        chart->RequestReplot();

    StartWorker();
    // The worker's points reach the window only after this command returns.
    PrepareTeachingAids();
    PrepareTransport();
}
