// SPDX-License-Identifier: GPL-3.0-or-later
// The hover readout: the values of the curves under the pointer.
#include "platform/chart_impl.h"

#include "platform/chart_graph.h"

#include <QPainter>

#include <cmath>
#include <limits>

using namespace chart_internal;

namespace {

// A value as the hover readout writes it.
QString ReadoutValue(double v, ReadoutFormat format) {
    switch (format) {
    case ReadoutFormat::Density: {
        QString text;
        if (v == 0 || !std::isfinite(v)) {
            text = QString::number(v);
        } else {
            // 3 significant digits: "1.23e+16" -> "1.23×10^16".
            const QString e = QString::number(v, 'e', 2);
            const qsizetype at = e.indexOf(QLatin1Char('e'));
            const int exponent = e.mid(at + 1).toInt();
            text = e.left(at) + QStringLiteral("×10^") + QString::number(exponent);
        }
        return text + QStringLiteral(" cm^-3");
    }
    case ReadoutFormat::ElectronVolts:
        return QString::number(v, 'f', 4) + QStringLiteral(" eV");
    case ReadoutFormat::Plain:
        break;
    }
    return QString::number(v, 'g', 6);
}

// One curve as the readout sees it.
struct ReadoutCurve {
    const QCPGraph* graph;
    QString name;
    ReadoutFormat format;
};

} // namespace

namespace chart_internal {

ReadoutOverlay::ReadoutOverlay(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void ReadoutOverlay::Show(QPoint pointer, const QString& text,
                          std::vector<std::pair<QPointF, QColor>> marks) {
    pointer_ = pointer;
    text_ = text;
    marks_ = std::move(marks);
    setVisible(true);
    update();
}

void ReadoutOverlay::Clear() {
    if (isVisible()) {
        text_.clear();
        marks_.clear();
        hide();
    }
}

void ReadoutOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (const auto& [point, color] : marks_) {
        p.setPen(QPen(color.darker(130), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(point, 4.5, 4.5);
    }
    if (text_.isEmpty())
        return;
    p.setFont(font());
    const QRect bounds = p.fontMetrics().boundingRect(rect(), Qt::AlignLeft, text_);
    QRect box = bounds.adjusted(-5, -3, 5, 3);
    box.moveTopLeft(pointer_ + QPoint(14, 14));
    if (box.right() > width())
        box.moveRight(pointer_.x() - 10);
    if (box.bottom() > height())
        box.moveBottom(pointer_.y() - 10);
    box.moveLeft(std::max(box.left(), 0));
    box.moveTop(std::max(box.top(), 0));
    p.setPen(QColor(128, 128, 128));
    p.setBrush(QColor(255, 255, 236, 235));
    p.drawRect(box);
    p.setPen(Qt::black);
    p.drawText(box.adjusted(5, 3, -5, -3), Qt::AlignLeft, text_);
}

} // namespace chart_internal

QString ChartWidget::ReadoutText(QPoint pos) const {
    // In the legend's order: the latest curves, the measured points, then
    // the kept runs.
    std::vector<ReadoutCurve> curves;
    for (const auto& s : d->series)
        if (!s->readoutName_.isEmpty())
            curves.push_back({s->graph_, s->readoutName_, s->readoutFormat_});
    const std::size_t latestCurves = curves.size();
    for (const Impl::KeptRun& run : d->kept)
        for (const Impl::KeptCurve& c : run.curves)
            if (!c.readoutName.isEmpty())
                curves.push_back(
                    {c.graph, tr("%1（%2）").arg(c.readoutName, run.name.trimmed()), c.format});
    if (!d->plot->axisRect()->rect().contains(pos))
        return {};
    const double x = d->plot->xAxis->pixelToCoord(pos.x());
    QStringList lines;
    double headerKey = std::numeric_limits<double>::quiet_NaN();
    // The first line read names the temperature; a later one at another
    // temperature names its own.
    auto add = [&](double key, QString line) {
        if (std::isnan(headerKey)) {
            headerKey = key;
            lines << tr("温度  %1 K（1000/T = %2）")
                         .arg(QString::number(1000.0 / key, 'g', 6), QString::number(key, 'g', 6));
        } else if (key != headerKey) {
            line += tr("（%1 K）").arg(QString::number(1000.0 / key, 'g', 6));
        }
        lines << line;
    };
    for (std::size_t k = 0; k <= curves.size(); ++k) {
        for (const auto& set : d->measured) {
            if (k != latestCurves || !set || set->ReadoutName().isEmpty())
                continue;
            const MeasuredMarks& marks = *set;
            if (const int i = marks.Nearest(x); i >= 0) {
                const MeasuredMark& m = marks.At(i);
                QString line = marks.ReadoutName() + QStringLiteral("  ") +
                               ReadoutValue(m.y, ReadoutFormat::Density);
                if (m.sigma > 0)
                    line += QStringLiteral(" ± ") + ReadoutValue(m.sigma, ReadoutFormat::Density);
                add(m.x, line);
            }
        }
        if (k == curves.size())
            break;
        const ReadoutCurve& c = curves[k];
        if (!c.graph->visible())
            continue;
        const LogSafeGraph* curve = Curve(c.graph);
        const int i = curve->Nearest(x);
        if (i < 0)
            continue;
        add(curve->KeyAt(i),
            c.name + QStringLiteral("  ") + ReadoutValue(curve->ValueAt(i), c.format));
    }
    return lines.join(QLatin1Char('\n'));
}

void ChartWidget::UpdateReadout(QPoint pos) {
    const QString text = ReadoutText(pos);
    if (text.isEmpty()) {
        d->readout->Clear();
        return;
    }
    // A marker on each curve's point, where it lies inside the plot area.
    std::vector<std::pair<QPointF, QColor>> marks;
    const QRect area = d->plot->axisRect()->rect();
    const double x = d->plot->xAxis->pixelToCoord(pos.x());
    auto mark = [&](const QCPGraph* graph) {
        if (!graph->visible())
            return;
        const LogSafeGraph* curve = Curve(graph);
        const int i = curve->Nearest(x);
        if (i < 0)
            return;
        const QCPGraphData p(curve->KeyAt(i), curve->ValueAt(i));
        const QPointF at(d->plot->xAxis->coordToPixel(p.key),
                         d->plot->yAxis->coordToPixel(p.value));
        if (std::isfinite(at.x()) && std::isfinite(at.y()) && area.contains(at.toPoint()))
            marks.emplace_back(at, graph->pen().color());
    };
    for (const auto& s : d->series)
        if (!s->readoutName_.isEmpty())
            mark(s->graph_);
    for (const Impl::KeptRun& run : d->kept)
        for (const Impl::KeptCurve& c : run.curves)
            if (!c.readoutName.isEmpty())
                mark(c.graph);
    for (const auto& set : d->measured)
        if (set && !set->ReadoutName().isEmpty())
            if (const int i = set->Nearest(x); i >= 0) {
                const MeasuredMark& m = set->At(i);
                const QPointF at(d->plot->xAxis->coordToPixel(m.x),
                                 d->plot->yAxis->coordToPixel(m.y));
                if (std::isfinite(at.x()) && std::isfinite(at.y()) && area.contains(at.toPoint()))
                    marks.emplace_back(at, set->Color());
            }
    d->readout->setGeometry(d->plot->rect());
    d->readout->Show(pos, text, std::move(marks));
}
