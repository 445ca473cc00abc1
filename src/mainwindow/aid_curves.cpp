// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/aid_curves.h"

#include "model/statistics.h"
#include "platform/chart_widget.h"

#include <QLabel>

#include <algorithm>

namespace {
// Collects a run's points to draw band edges on the Fermi chart and extra densities on the density
// chart, and to shade and word two warnings. Prepare takes the run's parameters and its Fermi axis
// and empties what the last run left; AddPoints then feeds the two warning collectors and
// whichever curves exist, and Finish turns the collected spans into text and shading. The optional
// series are made later, on request, and found by fixed index, so the series count tells whether
// they exist yet.
constexpr int kBandEdgeFirst = 1; // Fermi chart
constexpr int kBandEdgeCount = 5;
constexpr int kAidDensityFirst = 2; // density chart
constexpr int kAidDensityCount = 3;
const QColor kDegenerateShade(255, 170, 0, 60);
const QColor kUnbalancedShade(220, 0, 0, 40);

// Each span reaches half a step beyond its end points, so a single point
// shows as a band too; x is 1000/T.
template <class Spans>
QVector<QPair<double, double>> ShadedRanges(const Spans& spans, double step) {
    // A single point at 300 with step 10 spans 295 to 305, which becomes the band 1000/305 = 3.28
    // to 1000/295 = 3.39. The reciprocal swaps the ends, so the high temperature comes first to
    // keep each pair ascending.
    const double half = step / 2;
    QVector<QPair<double, double>> ranges;
    for (const auto& span : spans) {
        // Half of span.low is the floor, so a positive temperature never gives a zero or negative
        // divisor. With low 4 and step 10, 4 - 5 = -1 gives way to 2.
        const double low = std::max(span.low - half, span.low / 2);
        ranges.append({1000.0 / (span.high + half), 1000.0 / low});
    }
    return ranges;
}
} // namespace

AidCurves::AidCurves(ChartWidget* densityChart, ChartWidget* fermiChart, QLabel* degeneracyPanel,
                     QLabel* balancePanel)
    : density_(densityChart), fermi_(fermiChart), panel_(degeneracyPanel),
      balancePanel_(balancePanel) {}

void AidCurves::Prepare(const duva::RunParameters& run, const duva::PointResult& start,
                        const duva::PointResult& end, bool bandEdges) {
    run_ = run;
    start_ = start;
    end_ = end;
    degeneracy_.Clear();
    balance_.Clear();
    for (QLabel* panel : {panel_, balancePanel_}) {
        panel->clear();
        panel->setToolTip({});
    }
    balancePanel_->hide();
    fermi_->SetShadedRanges({}, kDegenerateShade);
    density_->SetShadedRanges({}, kUnbalancedShade);
    // Read before ApplyBandEdgeRange below can widen the axis. These two values are what switching
    // the band edges off goes back to, so the caller must have set the run's own axis by now.
    runFermiMinimum_ = fermi_->LeftAxis().Minimum();
    runFermiMaximum_ = fermi_->LeftAxis().Maximum();
    // Must be set before the ApplyBandEdgeRange call below, which does nothing until a run is
    // prepared.
    prepared_ = true;
    // The series exist only after ShowBandEdges has made them; without this test the indexes would
    // run past the chart's own curve.
    if (fermi_->SeriesCount() > kBandEdgeFirst)
        for (int i = 0; i < kBandEdgeCount; ++i)
            fermi_->Series(kBandEdgeFirst + i).Clear();
    if (density_->SeriesCount() > kAidDensityFirst)
        for (int i = 0; i < kAidDensityCount; ++i)
            density_->Series(kAidDensityFirst + i).Clear();
    ApplyBandEdgeRange(bandEdges);
}

// The collectors take each point even while no extra curve exists, since Finish needs the whole
// run for its warnings.
void AidCurves::AddPoints(std::span<const duva::PointResult> points) {
    for (const duva::PointResult& p : points) {
        degeneracy_.Add(p);
        balance_.Add(p);
    }
    AddSeriesPoints(points);
}

void AidCurves::Finish() {
    panel_->setText(QString::fromStdString(
        degeneracy_.StatusText(run_.statistics, run_.sweep.temperatureStep)));
    panel_->setToolTip(panel_->text());
    // The sweep's own step is passed so that bands of neighbouring points meet halfway between
    // them.
    fermi_->SetShadedRanges(ShadedRanges(degeneracy_.Spans(), run_.sweep.temperatureStep),
                            kDegenerateShade);
    balancePanel_->setText(QString::fromStdString(balance_.StatusText()));
    balancePanel_->setToolTip(balancePanel_->text());
    // Shown only with a warning, so the degeneracy warning has the room
    // to itself otherwise.
    balancePanel_->setVisible(!balancePanel_->text().isEmpty());
    density_->SetShadedRanges(ShadedRanges(balance_.Spans(), run_.sweep.temperatureStep),
                              kUnbalancedShade);
}

QString AidCurves::DegeneracyText() const {
    // The label itself holds the text, so this is empty from Prepare until Finish.
    return panel_->text();
}

QString AidCurves::BalanceText() const {
    return balancePanel_->text();
}

// Both outputs are written even when the result is false; before the first run they are 0.
bool AidCurves::RunFermiAxis(double& minimum, double& maximum) const {
    minimum = runFermiMinimum_;
    maximum = runFermiMaximum_;
    return prepared_;
}

// Builds one column per curve against a shared x and hands them to whichever chart has its extra
// series. It works from run_, so Prepare must have stored the parameters that belong to these
// points.
void AidCurves::AddSeriesPoints(std::span<const duva::PointResult> points) {
    const bool edges = fermi_->SeriesCount() > kBandEdgeFirst;
    const bool densities = density_->SeriesCount() > kAidDensityFirst;
    if (!edges && !densities)
        return;
    const duva::RunParameters& run = run_;
    QVector<double> x;
    QVector<double> ec, ed, ei, ea, ev, ni, ndPlus, naMinus;
    for (const duva::PointResult& p : points) {
        duva::BandState band;
        duva::ChargeDensities c;
        // Both evaluations come before the first push_back, so a point that throws is left out of
        // all columns and they stay as long as x.
        try {
            band = duva::EvaluateBandState(p.temperature, run.material);
            c = duva::EvaluateChargesWith(run.statistics, p.fermiLevel, band, run.doping);
        } catch (const duva::ArithmeticError&) {
            continue; // nothing to draw at this temperature
        }
        x.push_back(1000.0 / p.temperature);
        ec.push_back(p.bandGap);
        // Energies are measured from the valence edge, and the donor level is a depth below the
        // conduction edge: a gap of 1.12 and a level of 0.045 draw at 1.075. The acceptor level is
        // a height above the valence edge and needs no conversion.
        ed.push_back(p.bandGap - run.doping.donorLevel);
        ei.push_back(duva::IntrinsicLevel(band));
        ea.push_back(run.doping.acceptorLevel);
        ev.push_back(duva::kValenceEdge);
        ni.push_back(duva::IntrinsicDensity(band));
        ndPlus.push_back(c.ionisedDonors);
        naMinus.push_back(c.ionisedAcceptors);
    }
    if (edges) {
        fermi_->Series(kBandEdgeFirst + 0).AddPoints(x, ec);
        if (run.doping.donorDensity > 0)
            fermi_->Series(kBandEdgeFirst + 1).AddPoints(x, ed);
        fermi_->Series(kBandEdgeFirst + 2).AddPoints(x, ei);
        if (run.doping.acceptorDensity > 0)
            fermi_->Series(kBandEdgeFirst + 3).AddPoints(x, ea);
        fermi_->Series(kBandEdgeFirst + 4).AddPoints(x, ev);
    }
    if (densities) {
        density_->Series(kAidDensityFirst + 0).AddPoints(x, ni);
        if (run.doping.donorDensity > 0)
            density_->Series(kAidDensityFirst + 1).AddPoints(x, ndPlus);
        if (run.doping.acceptorDensity > 0)
            density_->Series(kAidDensityFirst + 2).AddPoints(x, naMinus);
    }
}

void AidCurves::ShowBandEdges(bool on, std::span<const duva::PointResult> pointsSoFar) {
    // Equality means the chart holds just its own curve, so later calls skip the creation and only
    // switch visibility and axis range.
    if (on && fermi_->SeriesCount() == kBandEdgeFirst) {
        // An impurity level has points (and so a legend entry) only when
        // the run has that impurity.
        const struct {
            QColor color;
            Qt::PenStyle style;
            const char* legend;
            const char* readout;
        } lines[kBandEdgeCount] = {
            {Qt::blue, Qt::SolidLine, QT_TR_NOOP("Ec 伝導帯の下端"), QT_TR_NOOP("伝導帯の下端 Ec")},
            {QColor(0xc0, 0x00, 0xc0), Qt::DashLine, QT_TR_NOOP("Ed ドナー準位"),
             QT_TR_NOOP("ドナー準位 Ed")},
            {Qt::darkGray, Qt::DotLine, QT_TR_NOOP("Ei 真性フェルミ準位"),
             QT_TR_NOOP("真性フェルミ準位 Ei")},
            {QColor(0xc0, 0x60, 0x00), Qt::DashDotLine, QT_TR_NOOP("Ea アクセプタ準位"),
             QT_TR_NOOP("アクセプタ準位 Ea")},
            {QColor(0x00, 0x80, 0x00), Qt::SolidLine, QT_TR_NOOP("Ev 価電子帯の上端"),
             QT_TR_NOOP("価電子帯の上端 Ev")},
        };
        // The table's row order fixes the series indexes. AddSeriesPoints writes Ec, Ed, Ei, Ea
        // and Ev to offsets 0 to 4, so both must change together.
        for (const auto& l : lines) {
            ChartSeries& series = fermi_->AddSeries(l.color);
            series.SetStyle(l.style);
            // QT_TR_NOOP only marks the strings for translation; tr looks them up here, when the
            // series is made.
            series.SetLegendText(tr(l.legend));
            series.SetReadout(tr(l.readout), ReadoutFormat::ElectronVolts);
        }
        AddSeriesPoints(pointsSoFar);
    }
    // Kept runs' band edges show and hide with these.
    if (fermi_->SeriesCount() > kBandEdgeFirst)
        for (int i = 0; i < kBandEdgeCount; ++i)
            fermi_->Series(kBandEdgeFirst + i).SetActive(on);
    ApplyBandEdgeRange(on);
}

void AidCurves::ApplyBandEdgeRange(bool bandEdges) {
    ChartAxis& axis = fermi_->LeftAxis();
    if (!prepared_)
        return; // the start-up axis stays until a run sizes it
    if (!bandEdges) {
        // The axis is left untouched when it already has the run's limits.
        if (axis.Minimum() != runFermiMinimum_ || axis.Maximum() != runFermiMaximum_)
            axis.SetMinMax(runFermiMinimum_, runFermiMaximum_);
        return;
    }
    // Ev = 0 up to the widest Ec of the sweep (Eg falls with T, but a
    // material may say otherwise), and the kept runs' lines, with the run's
    // own margin of 0.05 eV.
    const duva::RunParameters& run = run_;
    double top = std::max({start_.bandGap, end_.bandGap, run.doping.acceptorLevel});
    // The lowest donor level lies under the narrower of the two gaps, and it pulls the axis below
    // the valence edge only if it is deeper than that gap. Without donors the level is taken as 0
    // and has no effect.
    double bottom = std::min(
        {duva::kValenceEdge, std::min(start_.bandGap, end_.bandGap) -
                                 (run.doping.donorDensity > 0 ? run.doping.donorLevel : 0)});
    double keptLow = 0, keptHigh = 0;
    if (fermi_->KeptValueRange(keptLow, keptHigh)) {
        top = std::max(top, keptHigh);
        bottom = std::min(bottom, keptLow);
    }
    // The run's own limits are kept as a minimum extent, so its curve stays in view. Gaps of 1.17
    // and 1.0 with shallow levels and no kept runs ask for -0.05 to 1.22, and a run axis reaching
    // further wins.
    axis.SetMinMax(std::min(bottom - 0.05, runFermiMinimum_),
                   std::max(top + 0.05, runFermiMaximum_));
}

void AidCurves::MakeDensityCurves(std::span<const duva::PointResult> pointsSoFar) {
    // Returns once the curves have been made, so repeated calls add no second set.
    if (density_->SeriesCount() != kAidDensityFirst)
        return;
    // Named as the legend beside the chart names them.
    const struct {
        QColor color;
        const char* legend;
        const char* readout;
    } curves[kAidDensityCount] = {
        {QColor(0x00, 0x00, 0xff), QT_TR_NOOP("ni(T) 真性濃度"), QT_TR_NOOP("真性濃度 ni")},
        {QColor(0xc0, 0x00, 0xc0), QT_TR_NOOP("Nd+(T) イオン化ドナー"),
         QT_TR_NOOP("イオン化ドナー濃度 Nd+")},
        {QColor(0xc0, 0x60, 0x00), QT_TR_NOOP("Na-(T) イオン化アクセプタ"),
         QT_TR_NOOP("イオン化アクセプタ濃度 Na-")},
    };
    // Row order again fixes the indexes: ni, Nd+ and Na- are offsets 0 to 2 in AddSeriesPoints and
    // ShowDensities.
    for (const auto& c : curves) {
        ChartSeries& series = density_->AddSeries(c.color);
        series.SetLegendText(tr(c.legend));
        series.SetReadout(tr(c.readout), ReadoutFormat::Density);
    }
    AddSeriesPoints(pointsSoFar);
}

void AidCurves::ShowDensities(bool ni, bool donors, bool acceptors) {
    // Has no effect until MakeDensityCurves has run, so that call must come first for the choice
    // to show.
    if (density_->SeriesCount() == kAidDensityFirst)
        return;
    density_->Series(kAidDensityFirst + 0).SetActive(ni);
    density_->Series(kAidDensityFirst + 1).SetActive(donors);
    density_->Series(kAidDensityFirst + 2).SetActive(acceptors);
}
