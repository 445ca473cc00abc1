// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/window_fit.h"

#include "auxwindows/fit_panel.h"
#include "mainwindow/conduction_page.h"
#include "mainwindow/form1.h"
#include "mainwindow/measured_data.h"
#include "mainwindow/parameter_fields.h"
#include "mainwindow/transport_inputs.h"
#include "model/activation_regime.h"
#include "model/numtext.h"
#include "model/parameter_catalogue.h"
#include "model/presets.h"
#include "platform/chart_overlay.h"
#include "platform/chart_range_drag.h"
#include "platform/chart_widget.h"
#include "ui_form1.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using duva::Field;

namespace {

// A field that already reads as `text`'s value keeps its own text.
bool ReadsAs(const QLineEdit* field, const QString& text) {
    // Compares values, not spelling: a field showing "1.0" matches "1" and is left alone. If
    // either text is not a number the answer is false. The two variables are read only after both
    // parses succeed, which the order of the && terms guarantees.
    double now, wanted;
    return duva::TryParseNumber(field->text().toStdString(), now) &&
           duva::TryParseNumber(text.toStdString(), wanted) && now == wanted;
}

// The model as the fields give it, read as the run command reads them; a
// field that does not hold a number keeps the value in `run`, a blank
// dopant field reads as 0.
duva::RunParameters FieldParameters(const duva::FieldTexts& texts, duva::RunParameters run) {
    // `run` comes in by value with the fallback values, and each entry with a field overwrites its
    // own part. The temperature step is passed over, so `run` keeps the step it came with.
    for (const duva::ParameterEntry& e : duva::ParameterCatalogue()) {
        if (!e.field || *e.field == Field::TemperatureStep)
            continue;
        const std::string& text = texts[*e.field];
        // Relies on the order of Field: the enumerators up to AcceptorDensity take an empty text
        // as 0. A new field placed before it would get the same treatment.
        if (text.empty() && *e.field <= Field::AcceptorDensity)
            e.value(run) = 0;
        else
            duva::ReadFieldValue(*e.field, text, run);
    }
    return run;
}

// Points of the model across a dragged range.
constexpr int kSlopeSamples = 50;

// The points of (x = 1000/T, y) with x in lo..hi, as temperatures and
// densities for ReadActivation.
struct RangePoints {
    // The two vectors run in parallel: the same index in both is one point.
    std::vector<double> temperatures, densities;
    void Add(double x, double y, double lo, double hi) {
        // Both ends of the range count as inside. The test x > 0 keeps the division defined and
        // drops what is not a temperature; x = 2.5 is stored as 400 K.
        if (x >= lo && x <= hi && x > 0) {
            temperatures.push_back(1000 / x);
            densities.push_back(y);
        }
    }
};

// The readout of one set of points, or "" when they give no slope.
std::string Readout(const std::string& source, duva::MeasuredQuantity quantity,
                    const RangePoints& points, const duva::RunParameters* model) {
    // An invalid_argument or domain_error from any of these calls ends in the empty text below. A
    // failure to classify the regime therefore drops the whole readout, not just the regime.
    try {
        const duva::ActivationReading reading =
            duva::ReadActivation(points.temperatures, points.densities);
        // Stays empty when the caller passes no model, as for measured points.
        std::optional<duva::CarrierRegime> regime;
        if (model)
            regime = duva::ClassifyRegime(quantity, *model, reading.meanTemperature);
        return duva::SlopeReadoutText(source, quantity, reading, regime);
    } catch (const std::invalid_argument&) {
    } catch (const std::domain_error&) {
    }
    return {};
}

} // namespace

// The curves, drags and the note are made at once, and later methods use them without a null test.
// The panel is made only by Open, so the handlers connected here test panel_ first.
WindowFit::WindowFit(TForm1& window) : QObject(&window), window_(window) {
    SetupSlopeReadout();
    SetupMenu();
}

void WindowFit::SetupMenu() {
    Ui::TForm1* ui = &window_.Controls();
    auto* menu = new QMenu(TForm1::tr("解析(&A)"), &window_);
    menu->setObjectName(QStringLiteral("Analysis1"));
    QAction* fit1 = menu->addAction(TForm1::tr("フィット(&F)..."));
    fit1->setObjectName(QStringLiteral("Fit1"));
    ui->MainMenu1->insertMenu(ui->Help1->menuAction(), menu);
    connect(fit1, &QAction::triggered, &window_, &TForm1::FitChosen);
    // A panel that was closed still exists and is updated too, so this tests for the panel and not
    // for its visibility.
    connect(&window_.Measured(), &MeasuredData::changed, this, [this] {
        if (panel_) {
            // The result and residuals were of the previous data.
            panel_->ClearResult();
            const MeasuredData& measured = window_.Measured();
            panel_->SetMeasured(measured.Series(), measured.HasUncertainty());
            panel_->SetResistivity(measured.Resistivity());
        }
    });
    FollowFields();
    for (QAction* statistics : {ui->Boltzmann1, ui->FermiDirac1})
        connect(statistics, &QAction::triggered, this, [this] {
            if (panel_)
                panel_->SetStatistics(window_.SelectedStatistics());
        });
}

void WindowFit::FollowFields() {
    Ui::TForm1* ui = &window_.Controls();
    // The values the panel has no row for (Mc, alpha, beta), as the fields
    // give them now.
    for (Field f : {Field::ConductionMinima, Field::GapAlpha, Field::GapBeta})
        connect(window_.Fields().Edit(f), &QLineEdit::textChanged, this, [this] {
            // textChanged also fires when code sets the text, so values written by a material
            // choice arrive here as well. A hidden panel can be skipped, because Open reads all
            // fields afresh.
            if (panel_ && panel_->isVisible())
                panel_->FollowModel();
        });
    // Another material: the panel's masses and gap become that material's.
    auto material = [this] {
        // The preset is looked up only to see that the text names a material. The new values come
        // from the window's fields through WindowModel, so those must be filled before this runs;
        // Qt calls the slots of one signal in the order they were connected.
        if (panel_ && panel_->isVisible() &&
            duva::FindPresetByComboText(window_.Controls().ComboBox1->currentText().toStdString()))
            panel_->SetMaterialRows(WindowModel(panel_->Parameters()));
    };
    connect(ui->ComboBox1, &QComboBox::textActivated, this, material);
    // ComboBox1 has to be editable, since lineEdit() is null otherwise.
    connect(ui->ComboBox1->lineEdit(), &QLineEdit::textEdited, this, material);
}

duva::RunParameters WindowFit::WindowModel(const duva::RunParameters& now) const {
    // `now` supplies the value for each field that cannot be read. Statistics and degeneracy are
    // choices in the window, not texts, so they are set separately afterwards.
    duva::RunParameters run = FieldParameters(window_.Fields().Texts(), now);
    run.statistics = window_.SelectedStatistics();
    run.doping.degeneracy = window_.SelectedDegeneracy();
    return run;
}

FitPanel* WindowFit::Panel() const {
    return panel_;
}

void WindowFit::Open() {
    if (!panel_)
        MakePanel();
    // A panel already open keeps its values and is only brought forward. For a closed one the
    // inner FieldParameters turns the default texts into a model and the outer one lays the
    // window's texts over it, so a field that is not a number starts from its default.
    if (!panel_->isVisible()) {
        // Each opening starts from the fields as they are now.
        duva::RunParameters start = FieldParameters(
            window_.Fields().Texts(), FieldParameters(duva::FieldTexts::Defaults(), {}));
        start.statistics = window_.SelectedStatistics();
        start.doping.degeneracy = window_.SelectedDegeneracy();
        GiveTransport();
        const MeasuredData& measured = window_.Measured();
        panel_->SetMeasured(measured.Series(), measured.HasUncertainty());
        panel_->SetResistivity(measured.Resistivity());
        panel_->SetCurveRange(start.sweep.startTemperature, start.sweep.endTemperature);
        panel_->SetStart(start);
        // Placed only when it opens, so a panel the user has moved stays put when the menu is
        // chosen again.
        PlacePanel();
    }
    panel_->show();
    panel_->raise();
    panel_->activateWindow();
    // Has to follow show(): ShowCurve clears the curves when the panel is not visible. CoverCurve
    // comes after it because it reads the bounds of the points set here.
    ShowCurve();
    CoverCurve();
}

void WindowFit::MakePanel() {
    // The window is the parent and owns the panel; panel_ is a QPointer and turns null if the
    // panel is destroyed.
    panel_ = new FitPanel(&window_);
    // The panel calls back with its present values and receives them with the window's fields and
    // choices laid over, so it needs no knowledge of the window.
    panel_->SetModelSource([this](const duva::RunParameters& now) { return WindowModel(now); });
    connect(panel_, &FitPanel::curveChanged, this, &WindowFit::ShowCurve);
    // The note may have been read from the previous curve, so each change of the curve removes it.
    connect(panel_, &FitPanel::curveChanged, this, &WindowFit::ClearSlopeNote);
    connect(panel_, &FitPanel::applyRequested, this, &WindowFit::ApplyValues);
    connect(panel_, &FitPanel::rangePickRequested, this, &WindowFit::PickRange);
    connect(panel_, &FitPanel::fitFinished, this, &WindowFit::CoverCurve);
    connect(panel_, &FitPanel::transportRequested, this,
            [this] { window_.Transport().SetEnabled(true); });
    // Clears the curves on both charts without asking which one was in use.
    connect(panel_, &FitPanel::closed, this, [this] {
        curve_->Clear();
        conductionCurve_->Clear();
        ShowResistivityCurve(false);
        ClearSlopeNote();
        // A pick still waiting for its drag is ended, as there is no open panel to receive it. The
        // status text is cleared only in that case, so other messages survive closing the panel.
        for (ChartRangeDrag* drag : {chart1Drag_, conductionDrag_})
            if (drag->Picking()) {
                drag->EndPick();
                window_.SetStatusText({});
            }
    });
}

void WindowFit::PlacePanel() {
    Ui::TForm1* ui = &window_.Controls();
    const QRect outer = window_.frameGeometry();
    // Just right of the window; this place is kept when no screen is known.
    QPoint at(outer.right() + 8, outer.top());
    if (const QScreen* screen = window_.screen()) {
        const QRect free = screen->availableGeometry();
        // Comes before the size is read, because fitting the panel to the screen can change it.
        panel_->FitInto(free);
        // Before the first show the frame geometry may not yet include the title bar, so the
        // height is at least the panel's own plus an allowance for the frame.
        const QSize panel = panel_->frameGeometry().size().expandedTo(
            panel_->size() + QSize(0, FitPanel::kFrameAllowance));
        const QRect pages(ui->PageControl1->mapToGlobal(QPoint(0, 0)), ui->PageControl1->size());
        // QRect::bottom() is one less than top plus height, hence the + 1. With a free area of 0
        // to 1039 and a panel 700 high, the lowest top is 340, so a window at 500 gives 340. The
        // inner max keeps the upper limit from falling below the lower one, which std::clamp
        // requires when the panel is taller than the screen.
        const int top = std::clamp(outer.top(), free.top(),
                                   std::max(free.top(), free.bottom() + 1 - panel.height()));
        const int lastX = std::max(free.left(), free.right() + 1 - panel.width());
        // -1 means that no place has been tried yet; a real area is never negative.
        long long least = -1;
        // Tries right of the window, left of it, then the screen's left and right edges, each
        // clamped to the free area. Only a strictly smaller overlap replaces the choice, so of
        // equal places the earlier wins, and a first place that covers nothing is kept.
        for (int x : {outer.right() + 8, outer.left() - 8 - panel.width(), free.left(), lastX}) {
            const QRect place(QPoint(std::clamp(x, free.left(), lastX), top), panel);
            const QRect covered = place.intersected(pages);
            const long long area =
                covered.isEmpty() ? 0 : (long long)covered.width() * covered.height();
            if (least < 0 || area < least) {
                least = area;
                at = place.topLeft();
            }
        }
    }
    panel_->move(at);
}

void WindowFit::ApplyValues() {
    if (!panel_)
        return;
    const duva::RunParameters values = panel_->Parameters();
    for (const duva::ParameterEntry& e : duva::ParameterCatalogue()) {
        // Only entries that have both a fit parameter and a field on the main pages are written
        // here; the transport ones follow in the second loop.
        if (!e.fit || !e.field)
            continue;
        const QString text = FitPanel::FieldText(*e.fit, duva::FitParameterValue(*e.fit, values));
        if (!ReadsAs(window_.Fields().Edit(*e.field), text))
            window_.Fields().SetText(*e.field, text.toStdString());
    }
    // The transport model's values, while the panel uses them.
    const std::optional<duva::TransportParameters> transport = panel_->TransportValues();
    // Without values from the panel the 移動度 page keeps its texts.
    if (!transport)
        return;
    for (const duva::ParameterEntry& e : duva::ParameterCatalogue()) {
        if (!e.fit || !e.transport)
            continue;
        const QString text =
            FitPanel::FieldText(*e.fit, duva::FitParameterValue(*e.fit, {}, *transport));
        QLineEdit* edit = window_.Transport().Edit(*e.transport);
        if (!ReadsAs(edit, text)) {
            edit->setText(text);
            edit->setCursorPosition(0);
        }
    }
}

void WindowFit::GiveTransport() {
    if (!panel_)
        return;
    duva::TransportParameters parameters;
    duva::TransportField field{};
    QString problem;
    bool usable = false;
    // Read reports trouble in two ways: it throws for a text that is not a number and returns
    // false for a value out of range. Both leave `usable` false with the reason in `problem`.
    try {
        usable = window_.Transport().Read(parameters, field, problem);
    } catch (const duva::ParseError& error) {
        problem = QString::fromUtf8(error.what());
    }
    // `usable` speaks for the 移動度 page only. ReadMobility runs only if that page was read, and its
    // failure is caught in this branch, so the next one is reached only when both succeeded. The
    // order of the tests decides which page the message names.
    if (usable && !window_.ReadMobility(parameters.mobility, problem))
        panel_->SetTransport(
            std::nullopt, window_.Transport().Enabled(),
            TForm1::tr("「モデル」ページの移動度では輸送特性のモデルを計算できません。\n%1")
                .arg(problem));
    else if (usable)
        panel_->SetTransport(parameters, window_.Transport().Enabled());
    else
        panel_->SetTransport(
            std::nullopt, window_.Transport().Enabled(),
            TForm1::tr("「移動度」ページの値では輸送特性のモデルを計算できません。\n%1")
                .arg(problem));
}

QString WindowFit::SlopeReadout(double x0, double x1) const {
    const MeasuredData& measured = window_.Measured();
    // The range may be dragged in either direction.
    const double lo = std::min(x0, x1), hi = std::max(x0, x1);
    // Holds at most two texts, the measured points first and then the model; each is left out if
    // it gives no slope.
    std::vector<std::string> parts;

    // The measured points: the regime is not known, the readings stand side
    // by side.
    if (!measured.IsEmpty()) {
        // The range is given in 1000/T, so each temperature is converted for the test and Add
        // converts it back.
        RangePoints points;
        for (const duva::MeasuredPoint& p : duva::SameSignPoints(measured.Series()))
            points.Add(1000 / p.temperature, p.density, lo, hi);
        const std::string text =
            Readout(TForm1::tr("測定点").toStdString(), measured.Series().carrier, points, nullptr);
        if (!text.empty())
            parts.push_back(text);
    }

    // The model: the fit panel's curve while the panel is open, else the
    // majority carrier's curve of the latest run. The program knows its
    // regime.
    RangePoints points;
    // Filled by one of the two branches below. If neither applies, `source` stays empty and the
    // model part is skipped.
    duva::RunParameters model;
    duva::MeasuredQuantity quantity = duva::MeasuredQuantity::Electrons;
    std::string source;
    // With the transport model the panel's curve is on the other chart, so it is not read here and
    // the latest run is used if there is one.
    if (panel_ && panel_->isVisible() && !panel_->CurveX().isEmpty() && !panel_->TransportModel()) {
        quantity = panel_->CurveQuantity();
        model = panel_->Parameters();
        for (int i = 0; i < panel_->CurveX().size(); ++i)
            points.Add(panel_->CurveX()[i], panel_->CurveY()[i], lo, hi);
        source = TForm1::tr("フィットのモデル曲線").toStdString();
    } else if (window_.Worker()) {
        // The latest run's model, sampled exactly across the range within
        // its sweep: the sweep's own points may be too far apart.
        model = window_.SweepParameters();
        // Equal densities count as electrons.
        quantity = model.doping.acceptorDensity > model.doping.donorDensity
                       ? duva::MeasuredQuantity::Holes
                       : duva::MeasuredQuantity::Electrons;
        // The sweep may run up or down in temperature, so its ends are put in order first.
        const double first = std::min(model.sweep.startTemperature, model.sweep.endTemperature);
        const double last = std::max(model.sweep.startTemperature, model.sweep.endTemperature);
        // x falls as T rises, so the highest temperature gives the lowest x. A sweep from 100 to
        // 500 K covers x = 2 to 10; a drag over 1 to 4 is cut to 2 to 4. Without overlap `from` is
        // not below `to` and no sample is taken.
        const double from = std::max(lo, 1000 / last), to = std::min(hi, 1000 / first);
        for (int i = 0; i < kSlopeSamples && from < to; ++i) {
            // Dividing by one less than the number of samples puts the first on `from` and the
            // last on `to`. The product is already a double, so the division does not truncate.
            const double x = from + (to - from) * i / (kSlopeSamples - 1);
            // A temperature at which the model throws domain_error is left out and the other
            // samples still count.
            try {
                points.Add(x, std::exp(duva::ModelLogDensity(quantity, model, 1000 / x)), lo, hi);
            } catch (const std::domain_error&) {
            }
        }
        source = TForm1::tr("計算結果").toStdString();
    }
    // The carrier letter is added only to the model's text. The model is passed along so that
    // Readout can name its regime.
    if (!source.empty()) {
        source += quantity == duva::MeasuredQuantity::Electrons ? " (n)" : " (p)";
        const std::string text = Readout(source, quantity, points, &model);
        if (!text.empty())
            parts.push_back(text);
    }

    QString readout;
    for (const std::string& part : parts) {
        if (!readout.isEmpty())
            readout += QLatin1Char('\n');
        readout += QString::fromStdString(part);
    }
    return readout;
}

void WindowFit::SetupSlopeReadout() {
    Ui::TForm1* ui = &window_.Controls();
    // One overlay for each chart that can carry the fit curve; ShowCurve fills at most one of the
    // two.
    curve_ = new ChartOverlayCurve(ui->Chart1, QColor(0, 0, 200));
    chart1Drag_ = new ChartRangeDrag(ui->Chart1);
    chart1Note_ = new ChartNote(ui->Chart1);
    // Only Chart1's drag is connected to a slope note. The loop further down connects picking a
    // fit range, which works on both charts.
    connect(chart1Drag_, &ChartRangeDrag::slopeRangeDragged, chart1Note_,
            [this](double x0, double x1) { chart1Note_->SetNote(SlopeNote(x0, x1)); });
    // The note reads the measured points and the model curve: when either
    // changes, it no longer describes what is drawn.
    connect(&window_.Measured(), &MeasuredData::changed, this, &WindowFit::ClearSlopeNote);
    ChartWidget* conduction = window_.Conduction().ResistivityChart();
    conductionCurve_ = new ChartOverlayCurve(conduction, QColor(0, 0, 200));
    // Named in figures: an exported figure says what the thick curve is.
    for (ChartOverlayCurve* curve : {curve_, conductionCurve_})
        curve->SetLegendText(TForm1::tr("フィットのモデル曲線"));
    conductionDrag_ = new ChartRangeDrag(conduction);
    for (ChartRangeDrag* drag : {chart1Drag_, conductionDrag_}) {
        // A pick from x0 = 2 to x1 = 5 sets a fit range of 200 to 500 K. The prompt in the status
        // bar is removed even if the panel no longer exists.
        connect(drag, &ChartRangeDrag::picked, this, [this](double x0, double x1) {
            window_.SetStatusText({});
            if (!panel_)
                return;
            // x = 1000/T: the left end is the highest temperature; an end at
            // or left of x = 0 leaves the range open upwards.
            panel_->SetFitRange(x1 > 0 ? 1000 / x1 : 0, x0 > 0 ? 1000 / x0 : INFINITY);
            panel_->raise();
        });
        connect(drag, &ChartRangeDrag::cancelled, this,
                [this] { window_.SetStatusText(TForm1::tr("範囲の選択を取り消しました")); });
    }
}

QString WindowFit::Chart1Note() const {
    return chart1Note_->isVisible() ? chart1Note_->Note() : QString();
}

void WindowFit::ClearSlopeNote() {
    chart1Note_->SetNote({});
}

// Puts the ends in order for the message, so a drag from 4 to 2 is reported as 2.00〜4.00.
QString WindowFit::SlopeNote(double x0, double x1) const {
    QString text = SlopeReadout(x0, x1);
    if (text.isEmpty()) {
        const double lo = std::min(x0, x1), hi = std::max(x0, x1);
        text = TForm1::tr("1000/T = %1〜%2 の範囲に、傾きを読める温度の違う点が 2 つ以上ありません")
                   .arg(QString::number(lo, 'f', 2), QString::number(hi, 'f', 2));
    }
    return text;
}

void WindowFit::ShowCurve() {
    const bool shown = panel_ && panel_->isVisible();
    const bool transport = shown && panel_->TransportModel();
    // The other chart's curve is cleared below, so changing between the two models leaves no old
    // curve behind.
    ChartOverlayCurve* curve = transport ? conductionCurve_ : curve_;
    (transport ? curve_ : conductionCurve_)->Clear();
    if (shown)
        curve->SetPoints(panel_->CurveX(), panel_->CurveY());
    else
        curve->Clear();
    // `transport` is true only when the panel exists and is visible, which is what lets
    // ShowResistivityCurve use panel_ without a test.
    ShowResistivityCurve(transport && panel_->JointFit());
}

void WindowFit::ShowResistivityCurve(bool shown) {
    if (!shown) {
        // The curve may not have been made yet, and then there is nothing to clear.
        if (conductionRhoCurve_)
            conductionRhoCurve_->Clear();
        return;
    }
    // Made at the first joint fit and kept from then on; later calls only clear it or replace its
    // points.
    if (!conductionRhoCurve_) {
        conductionRhoCurve_ =
            new ChartOverlayCurve(window_.Conduction().ResistivityChart(), Qt::black);
        conductionRhoCurve_->SetLegendText(TForm1::tr("フィットのモデル曲線 (ρ)"));
    }
    QVector<double> x, y;
    panel_->ResistivityCurve(x, y);
    conductionRhoCurve_->SetPoints(x, y);
}

void WindowFit::CoverCurve() {
    Ui::TForm1* ui = &window_.Controls();
    const bool transport = panel_ && panel_->TransportModel();
    ChartWidget* chart = transport ? window_.Conduction().ResistivityChart() : ui->Chart1;
    double x0, x1, y0, y1;
    // False means there is no curve to cover, so the axes stay as they are.
    if (!(transport ? conductionCurve_ : curve_)->Bounds(x0, x1, y0, y1))
        return;
    ChartAxis& bottom = chart->BottomAxis();
    ChartAxis& left = chart->LeftAxis();
    // Applies only to Chart1 without a run or measured data, where the axes may also shrink to the
    // curve.
    if (!transport && !window_.Worker() && window_.Measured().IsEmpty()) {
        // Nothing else is drawn: the axes show the curve.
        bottom.SetMinMax(x0, x1);
        // A margin by factors rather than by a difference: 1e14 to 1e17 becomes 5e13 to 2e17, and
        // the lower end stays positive for positive densities.
        left.SetMinMax(y0 / 2, y1 * 2);
    } else {
        // The axes are only widened, so what is already drawn stays in view: a curve over 1 to 8
        // on an axis of 2 to 10 gives 1 to 10.
        if (x0 < bottom.Minimum() || x1 > bottom.Maximum())
            bottom.SetMinMax(std::min(x0, bottom.Minimum()), std::max(x1, bottom.Maximum()));
        if (y0 < left.Minimum() || y1 > left.Maximum())
            left.SetMinMax(std::min(y0, left.Minimum()), std::max(y1, left.Maximum()));
    }
    chart->RequestReplot();
}

void WindowFit::PickRange() {
    Ui::TForm1* ui = &window_.Controls();
    // The drag has to be made on the chart that carries the curve, so its page is brought forward
    // before the pick begins.
    if (panel_ && panel_->TransportModel()) {
        ui->PageControl1->setCurrentWidget(ui->TabSheet9);
        window_.Conduction().ShowChart(0);
        conductionDrag_->BeginPick();
    } else {
        ui->PageControl1->setCurrentWidget(ui->TabSheet1);
        chart1Drag_->BeginPick();
    }
    window_.SetStatusText(
        TForm1::tr("グラフの上でフィットの温度範囲をドラッグしてください (Esc で取り消し)"));
    // The request comes from the panel, which then has the focus; the main window is activated so
    // that the drag and Esc go to it.
    window_.activateWindow();
}

void WindowFit::FollowModel() {
    if (panel_ && panel_->isVisible())
        panel_->FollowModel();
}
