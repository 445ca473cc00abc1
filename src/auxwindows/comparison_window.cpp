// SPDX-License-Identifier: GPL-3.0-or-later
#include "auxwindows/comparison_window.h"

#include "model/reference_data.h"
#include "model/teaching_aids.h"
#include "platform/chart_axes.h"
#include "platform/chart_series.h"
#include "platform/chart_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Sets the model's intrinsic density and 300 K mobility beside published measurements on two
// charts, with a note that puts the comparison into numbers. The constructor adds the chart series
// once, and the drawing methods later address them by index, so the order of creation is a
// contract between them. ShowFor passes the caller's parameters to both drawing methods; each
// samples its curves afresh, refills its chart and leaves its half of the note in a member string.
// ShowFor joins the halves last, when both are current.
constexpr double kLowTemperature = 200, kHighTemperature = 600;
constexpr int kTemperatureSteps = 200;
constexpr double kLowDensity = 1e14, kHighDensity = 1e20;
constexpr int kDensitySteps = 120;
// Both mobility notes spell out 1e17 in their translatable text, so a new value here needs new
// text there as well.
constexpr double kNoteDensity = 1e17;

QString Number(double v) {
    return QString::number(v, 'g', 3);
}

// A mobility to the unit (cm^2/(V s)), or three digits below 100.
QString Mobility(double v) {
    // With 'g' and three digits 1350 would print as 1.35e+03, hence the rounding to an integer.
    // NaN fails the comparison and so never reaches qRound64.
    return v >= 100 ? QString::number(qRound64(v)) : QString::number(v, 'g', 3);
}

// The model's n_i at `temperature`; NaN where it cannot be computed.
double ModelIntrinsic(const duva::MaterialParameters& m, double temperature) {
    // NaN keeps a failed temperature as an entry, so that the x and y lists stay equally long, and
    // the axis scan in DrawIntrinsic passes over it.
    try {
        return duva::IntrinsicDensity(duva::EvaluateBandState(temperature, m));
    } catch (const std::exception&) {
        return std::nan("");
    }
}

// Takes the density straight from the chart's axis, with no doping or ionisation solved for. The
// carrier type picks the mobility, its exponent and the conductivity mass; the permittivity is
// common to both.
double ModelMobility(const duva::TransportParameters& t, bool electrons, double density) {
    return electrons ? duva::CombinedMobility(300, density, t.electronMobility,
                                              t.electronMobilityExponent, t.permittivity,
                                              t.electronConductivityMass)
                     : duva::CombinedMobility(300, density, t.holeMobility, t.holeMobilityExponent,
                                              t.permittivity, t.holeConductivityMass);
}

} // namespace

ComparisonWindow::ComparisonWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("ComparisonWindow"));
    setWindowTitle(tr("測定値との比較 - duvadovudiva"));
    resize(900, 520);
    auto* layout = new QVBoxLayout(this);
    auto* charts = new QHBoxLayout;
    intrinsic_ = new ChartWidget(this);
    intrinsic_->setObjectName(QStringLiteral("ComparisonIntrinsicChart"));
    mobility_ = new ChartWidget(this);
    mobility_->setObjectName(QStringLiteral("ComparisonMobilityChart"));
    charts->addWidget(intrinsic_);
    charts->addWidget(mobility_);
    layout->addLayout(charts, 1);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("ComparisonNote"));
    note_->setWordWrap(true);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(note_);
    auto* close = new QPushButton(tr("閉じる"), this);
    close->setObjectName(QStringLiteral("ComparisonClose"));
    layout->addWidget(close, 0, Qt::AlignRight);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // A plain QWidget, unlike QDialog, does not close on Escape by itself. Closing just hides the
    // window, as WA_DeleteOnClose is not set here, so ShowFor can fill it again.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    intrinsic_->SetTitle(tr("真性キャリア濃度 n_i"));
    intrinsic_->BottomAxis().SetTitle(tr("1000/T (K)"));
    intrinsic_->LeftAxis().SetTitle(tr("n_i (cm^-3)"));
    intrinsic_->LeftAxis().SetLogarithmic(true);
    intrinsic_->AddSeries(QColor(200, 0, 0)).SetLegendText(tr("モデル"));
    intrinsic_->AddSeries(QColor(0, 0, 0)).SetLegendText(tr("Morin と Maita の測定 (1954)"));
    intrinsic_->Series(0).SetReadout(tr("モデルの n_i"), ReadoutFormat::Density);
    intrinsic_->Series(1).SetReadout(tr("測定の n_i"), ReadoutFormat::Density);

    mobility_->SetTitle(tr("300 K の移動度と不純物濃度"));
    mobility_->BottomAxis().SetTitle(tr("不純物濃度 (cm^-3)"));
    mobility_->BottomAxis().SetLogarithmic(true);
    mobility_->LeftAxis().SetTitle(tr("移動度 (cm^2/(V·s))"));
    mobility_->LeftAxis().SetLogarithmic(true);
    mobility_->AddSeries(QColor(200, 0, 0)).SetLegendText(tr("電子 (モデル)"));
    mobility_->AddSeries(QColor(0, 128, 0)).SetLegendText(tr("正孔 (モデル)"));
    mobility_->AddSeries(QColor(0, 0, 200)).SetLegendText(tr("電子 (Masetti ほか, P)"));
    mobility_->AddSeries(QColor(150, 0, 150)).SetLegendText(tr("正孔 (Masetti ほか, B)"));
    // Even indices are electrons and odd ones holes, for the model (0, 1) and for Masetti (2, 3)
    // alike.
    for (int i = 0; i < 4; ++i)
        mobility_->Series(i).SetReadout(i % 2 == 0 ? tr("電子の移動度") : tr("正孔の移動度"),
                                        ReadoutFormat::Plain);
}

QString ComparisonWindow::NoteText() const {
    return note_->text();
}

// Fills the window but does not show or raise it. Both drawing methods must run before the text is
// set, since they write the strings joined here.
void ComparisonWindow::ShowFor(const duva::MaterialParameters& material, int materialIndex,
                               const duva::TransportParameters& transport) {
    DrawIntrinsic(material, materialIndex);
    DrawMobility(transport, materialIndex);
    note_->setText(intrinsicNote_ + QLatin1Char('\n') + mobilityNote_);
}

void ComparisonWindow::DrawIntrinsic(const duva::MaterialParameters& material, int materialIndex) {
    QVector<double> x, model, measured;
    // 1000/T rises as T falls: the points go from the hot end.
    for (int i = 0; i <= kTemperatureSteps; ++i) {
        // Even steps of 2 K: i = 0 gives 600 K (x = 1.67) and i = 200 gives 200 K (x = 5). In
        // 1000/T the points are therefore closer together at the hot end.
        const double t =
            kHighTemperature - (kHighTemperature - kLowTemperature) * i / kTemperatureSteps;
        x << 1000 / t;
        model << ModelIntrinsic(material, t);
        measured << duva::MorinMaitaIntrinsicDensity(materialIndex, t).value_or(std::nan(""));
    }
    intrinsic_->Series(0).Clear();
    intrinsic_->Series(1).Clear();
    intrinsic_->Series(0).AddPoints(x, model);
    // The value at 300 K also decides whether the material counts as measured: without one the
    // second series stays empty after Clear and the note says so.
    const std::optional<double> reference = duva::MorinMaitaIntrinsicDensity(materialIndex, 300);
    if (reference)
        intrinsic_->Series(1).AddPoints(x, measured);
    intrinsic_->BottomAxis().SetMinMax(1000 / kHighTemperature, 1000 / kLowTemperature);
    // NaN, zero and negative values fail y > 0 and are left out, as a logarithmic axis cannot
    // place them.
    double low = HUGE_VAL, high = 0;
    for (const QVector<double>* ys : {&model, &measured})
        for (double y : *ys)
            if (y > 0) {
                low = std::min(low, y);
                high = std::max(high, y);
            }
    // high is still 0 if no value qualified, and the axis range is then left alone. Dividing and
    // multiplying by the same factor gives equal margins on a logarithmic axis.
    if (high > 0)
        intrinsic_->LeftAxis().SetMinMax(low / 2, high * 2);
    intrinsic_->RequestReplot();

    const double atRoom = ModelIntrinsic(material, 300);
    intrinsicNote_ = reference
                         ? tr("300 K の n_i: モデル %1 cm^-3、Morin と Maita %2 cm^-3 "
                              "(モデルはその %3 倍)")
                               .arg(Number(atRoom), Number(*reference), Number(atRoom / *reference))
                         : tr("300 K の n_i: モデル %1 cm^-3 (この材料の測定値の式は"
                              "ありません)")
                               .arg(Number(atRoom));
}

void ComparisonWindow::DrawMobility(const duva::TransportParameters& transport, int materialIndex) {
    QVector<double> x, electrons, holes, masettiElectrons, masettiHoles;
    for (int i = 0; i <= kDensitySteps; ++i) {
        // Equal ratios give even spacing on the logarithmic axis: i = 20 gives 1e15 and i = 60
        // gives 1e17. Without double(i) the integer quotient would be 0 up to the last step.
        const double n =
            kLowDensity * std::pow(kHighDensity / kLowDensity, double(i) / kDensitySteps);
        x << n;
        electrons << ModelMobility(transport, true, n);
        holes << ModelMobility(transport, false, n);
        masettiElectrons << duva::MasettiMobility(duva::MasettiDopant::Phosphorus, n);
        masettiHoles << duva::MasettiMobility(duva::MasettiDopant::Boron, n);
    }
    const bool silicon = materialIndex == 1;
    for (int i = 0; i < 4; ++i)
        mobility_->Series(i).Clear();
    mobility_->Series(0).AddPoints(x, electrons);
    mobility_->Series(1).AddPoints(x, holes);
    if (silicon) {
        mobility_->Series(2).AddPoints(x, masettiElectrons);
        mobility_->Series(3).AddPoints(x, masettiHoles);
    }
    mobility_->BottomAxis().SetMinMax(kLowDensity, kHighDensity);
    // isfinite is needed besides y > 0, because an infinite mobility passes the first test and
    // would become the upper end of the axis.
    double low = HUGE_VAL, high = 0;
    for (const QVector<double>* ys : {&electrons, &holes, &masettiElectrons, &masettiHoles})
        for (double y : *ys)
            if (y > 0 && std::isfinite(y)) {
                low = std::min(low, y);
                high = std::max(high, y);
            }
    if (high > 0)
        mobility_->LeftAxis().SetMinMax(low / 1.5, high * 1.5);
    mobility_->RequestReplot();

    const double n = kNoteDensity;
    // The ratios come from the unrounded mobilities, so they can differ slightly from the quotient
    // of the printed numbers.
    mobilityNote_ =
        silicon ? tr("1e17 cm^-3 の移動度: モデル μn %1、μp %2、Masetti ほか μn %3、μp %4 "
                     "cm^2/(V·s) (モデルは μn で %5 倍、μp で %6 倍)")
                      .arg(Mobility(ModelMobility(transport, true, n)),
                           Mobility(ModelMobility(transport, false, n)),
                           Mobility(duva::MasettiMobility(duva::MasettiDopant::Phosphorus, n)),
                           Mobility(duva::MasettiMobility(duva::MasettiDopant::Boron, n)),
                           Number(ModelMobility(transport, true, n) /
                                  duva::MasettiMobility(duva::MasettiDopant::Phosphorus, n)),
                           Number(ModelMobility(transport, false, n) /
                                  duva::MasettiMobility(duva::MasettiDopant::Boron, n)))
                : tr("1e17 cm^-3 の移動度: モデル μn %1、μp %2 cm^2/(V·s) (Masetti ほかの式は "
                     "Si のものです)")
                      .arg(Mobility(ModelMobility(transport, true, n)),
                           Mobility(ModelMobility(transport, false, n)));
}
