// SPDX-License-Identifier: GPL-3.0-or-later
// An axis of a chart: its range made valid, ticks, label format and title.
#include "platform/chart_impl.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>
#include <vector>

using namespace chart_internal;

namespace {

constexpr int kMaxLogLabels = 8;
constexpr int kMaxFixedTicks = 100;

// Log ticks at whole powers of ten, k decades apart (see chart_widget.h).
// Under 1.6 decades the ticks are linear: as many as their labels have room
// for along the axis, each label with the digits that tell it from the next.
class DecadeTicker : public QCPAxisTicker {
  public:
    explicit DecadeTicker(QCPAxis* axis) : axis_(axis) {}

  protected:
    double getTickStep(const QCPRange& range) override {
        // The library rounds the step to a readable one, which may give more
        // ticks than asked for: fewer are asked for until they fit.
        const int most = LinearTickCount();
        for (int count = most;; --count) {
            setTickCount(count);
            step_ = QCPAxisTicker::getTickStep(range);
            if (count <= 1 || range.size() / step_ <= most)
                return step_;
        }
    }

    QVector<double> createTickVector(double tickStep, const QCPRange& range) override {
        linear_ = true;
        if (!(range.lower > 0 && range.upper > 0))
            return QCPAxisTicker::createTickVector(tickStep, range);
        const double lo = std::log10(range.lower);
        const double hi = std::log10(range.upper);
        if (hi - lo < 1.6) {
            // Evenly spaced ticks on a log axis crowd its top and leave its
            // lower part unlabelled (2·10¹³ and 4·10¹³ over 2·10¹²–5·10¹³):
            // 1, 2, 5 (or 1, 3, or 1) times powers of ten, as many as fit,
            // label every part of it.
            const QVector<double> logTicks = NiceLogTicks(range);
            if (!logTicks.isEmpty())
                return logTicks;
            return QCPAxisTicker::createTickVector(tickStep, range);
        }
        linear_ = false;
        static constexpr int kSteps[] = {1, 2, 3, 5, 10, 20, 25, 50, 100};
        decades_ = 100;
        for (int k : kSteps) {
            if (std::floor(hi / k) - std::ceil(lo / k) + 1 <= kMaxLogLabels) {
                decades_ = k;
                break;
            }
        }
        QVector<double> ticks;
        const int first = int(std::floor(lo / decades_)) * decades_;
        const int last = int(std::ceil(hi / decades_)) * decades_;
        for (int e = first; e <= last; e += decades_)
            if (e >= DBL_MIN_10_EXP && e <= DBL_MAX_10_EXP)
                ticks.append(std::pow(10.0, e));
        return ticks;
    }

    QVector<double> createSubTickVector(int subTickCount, const QVector<double>& ticks) override {
        if (linear_)
            return QCPAxisTicker::createSubTickVector(subTickCount, ticks);
        QVector<double> sub;
        for (double tick : ticks) {
            const int e = int(std::lround(std::log10(tick)));
            if (decades_ == 1) {
                for (int m = 2; m <= 9; ++m)
                    sub.append(m * tick);
            } else {
                const int s = decades_ <= 10 ? 1 : decades_ / 5;
                for (int j = s; j < decades_; j += s)
                    if (e + j <= DBL_MAX_10_EXP)
                        sub.append(std::pow(10.0, e + j));
            }
        }
        return sub;
    }

    // A power-of-ten label ("3·10²") of a linear tick has as many decimals
    // as the step needs: 250 and 300 show as 2.5·10² and 3.0·10², not as
    // 2·10² and 3·10².
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar,
                         int precision) override {
        if (linear_ && formatChar == QLatin1Char('e') && tick != 0 && step_ > 0) {
            const int decimals = int(std::floor(std::log10(std::abs(tick)))) -
                                 int(std::floor(std::log10(step_) + 1e-9));
            precision = std::clamp(decimals, precision, 15);
        }
        return QCPAxisTicker::getTickLabel(tick, locale, formatChar, precision);
    }

  private:
    // Ticks m·10^e inside `range` with m from the first of the sets {1, 2,
    // 5}, {1, 3}, {1} that gives at least two ticks and no more than the
    // labels have room for; none when no set does.
    QVector<double> NiceLogTicks(const QCPRange& range) const {
        static const std::vector<std::vector<double>> kMantissas = {{1, 2, 5}, {1, 3}, {1}};
        const int most = LinearTickCount();
        const int first = int(std::floor(std::log10(range.lower)));
        const int last = int(std::ceil(std::log10(range.upper)));
        for (const std::vector<double>& mantissas : kMantissas) {
            QVector<double> ticks;
            for (int e = first; e <= last; ++e)
                for (double m : mantissas) {
                    const double tick = m * std::pow(10.0, e);
                    if (tick >= range.lower && tick <= range.upper)
                        ticks.append(tick);
                }
            if (ticks.size() >= 2 && ticks.size() <= most)
                return ticks;
        }
        return {};
    }

    // Linear ticks: 5 at most, fewer where the axis is too short for five
    // labels (a power-of-ten label is about two lines tall).
    int LinearTickCount() const {
        const QFontMetrics metrics(axis_->tickLabelFont());
        const bool vertical = axis_->orientation() == Qt::Vertical;
        const int length = vertical ? axis_->axisRect()->height() : axis_->axisRect()->width();
        const int perLabel = vertical ? 2 * metrics.height()
                                      : metrics.horizontalAdvance(QStringLiteral("0.00·10⁻⁰⁰  "));
        return std::clamp(perLabel > 0 ? length / perLabel : 5, 2, 5);
    }

    QCPAxis* axis_;
    bool linear_ = true;
    int decades_ = 1;
    double step_ = 0;
};

} // namespace

ChartAxis::ChartAxis(ChartWidget* chart, QCPAxis* axis) : chart_(chart), axis_(axis) {
    minimum_ = axis->range().lower;
    maximum_ = axis->range().upper;
}

void ChartAxis::SetMinMax(double minimum, double maximum) {
    chart_->StopZoomAnimation();
    minimum_ = minimum;
    maximum_ = maximum;
    ApplyRange();
    ApplyTicker();
    chart_->RequestReplot();
}

void ChartAxis::ApplyRange() {
    double lo = minimum_;
    double hi = maximum_;
    if (std::isnan(lo) || std::isnan(hi))
        return;
    if (lo > hi)
        std::swap(lo, hi);
    if (logarithmic_) {
        if (hi <= 0) {
            lo = 1;
            hi = 10;
        }
        hi = std::clamp(hi, kMinSpan, kLinearLimit);
        lo = std::max({lo, hi / kLogSpanLimit, DBL_MIN});
        if (lo >= hi) {
            lo = hi / 10;
            hi = hi * 10;
        }
    } else {
        lo = std::clamp(lo, -kLinearLimit, kLinearLimit);
        hi = std::clamp(hi, -kLinearLimit, kLinearLimit);
        if (hi - lo < kMinSpan) {
            const double mid = lo / 2 + hi / 2;
            const double margin = mid == 0 ? 1 : std::max(std::abs(mid) / 10, kMinSpan);
            lo = mid - margin;
            hi = mid + margin;
        }
    }
    axis_->setRange(lo, hi);
}

double ChartAxis::Minimum() const {
    return minimum_;
}

double ChartAxis::Maximum() const {
    return maximum_;
}

double ChartAxis::ShownMinimum() const {
    return axis_->range().lower;
}

double ChartAxis::ShownMaximum() const {
    return axis_->range().upper;
}

void ChartAxis::SetLogarithmic(bool on) {
    logarithmic_ = on;
    axis_->setScaleType(on ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    ApplyRange();
    ApplyTicker();
    chart_->RequestReplot();
}

bool ChartAxis::Logarithmic() const {
    return logarithmic_;
}

void ChartAxis::ApplyTicker() {
    if (logarithmic_) {
        if (!axis_->ticker().dynamicCast<DecadeTicker>())
            axis_->setTicker(QSharedPointer<DecadeTicker>::create(axis_));
        return;
    }
    if (increment_ > 0 && std::isfinite(increment_)) {
        auto fixed = axis_->ticker().dynamicCast<QCPAxisTickerFixed>();
        if (!fixed) {
            fixed = QSharedPointer<QCPAxisTickerFixed>::create();
            axis_->setTicker(fixed);
        }
        fixed->setTickStep(increment_);
        const bool tooMany = axis_->range().size() / increment_ > kMaxFixedTicks;
        fixed->setScaleStrategy(tooMany ? QCPAxisTickerFixed::ssMultiples
                                        : QCPAxisTickerFixed::ssNone);
        return;
    }
    if (axis_->ticker().dynamicCast<QCPAxisTickerFixed>() ||
        axis_->ticker().dynamicCast<DecadeTicker>() || !axis_->ticker())
        axis_->setTicker(QSharedPointer<QCPAxisTicker>::create());
}

void ChartAxis::SetLabelFormat(const QString& format) {
    format_ = format;
    if (format == QLatin1String("0.e+0")) {
        axis_->setNumberFormat(QStringLiteral("eb"));
        axis_->setNumberPrecision(0);
    } else if (format == QLatin1String("#0.0") || format == QLatin1String("0.0")) {
        axis_->setNumberFormat(QStringLiteral("f"));
        axis_->setNumberPrecision(1);
    } else {
        axis_->setNumberFormat(QStringLiteral("gb"));
        axis_->setNumberPrecision(6);
    }
    chart_->RequestReplot();
}

QString ChartAxis::LabelFormat() const {
    return format_;
}

void ChartAxis::SetIncrement(double increment) {
    increment_ = increment;
    ApplyTicker();
    chart_->RequestReplot();
}

double ChartAxis::Increment() const {
    return increment_;
}

void ChartAxis::SetTitle(const QString& title) {
    axis_->setLabel(title);
    chart_->RequestReplot();
}

QString ChartAxis::Title() const {
    return axis_->label();
}
