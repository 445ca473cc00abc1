#include "chartwidget.h"

#include <qcustomplot.h>

#include <QMouseEvent>
#include <QVBoxLayout>

#include <memory>
#include <vector>

struct ChartWidget::Impl {
    QCustomPlot* plot = nullptr;
    QCPTextElement* title = nullptr;
    QString titleText;
    std::vector<std::unique_ptr<ChartSeries>> series;
    std::unique_ptr<ChartAxis> left;
    std::unique_ptr<ChartAxis> bottom;
};

// ---------------------------------------------------------------- ChartSeries

void ChartSeries::AddXY(double x, double y) {
    graph_->addData(x, y);
}

void ChartSeries::AddPoints(const QVector<double>& x, const QVector<double>& y) {
    const qsizetype n = std::min(x.size(), y.size());
    bool sorted = true;
    for (qsizetype i = 1; i < n && sorted; ++i)
        sorted = x[i - 1] <= x[i];
    graph_->addData(x.first(n), y.first(n), sorted);
}

void ChartSeries::Clear() {
    graph_->data()->clear();
}

int ChartSeries::Count() const {
    return graph_->data()->size();
}

bool ChartSeries::Active() const {
    return graph_->visible();
}

void ChartSeries::SetActive(bool active) {
    graph_->setVisible(active);
}

double ChartSeries::X(int i) const {
    return graph_->data()->at(i)->key;
}

double ChartSeries::Y(int i) const {
    return graph_->data()->at(i)->value;
}

// ------------------------------------------------------------------ ChartAxis

void ChartAxis::SetMinMax(double minimum, double maximum) {
    axis_->setRange(minimum, maximum);
}

double ChartAxis::Minimum() const {
    return axis_->range().lower;
}

double ChartAxis::Maximum() const {
    return axis_->range().upper;
}

void ChartAxis::SetLogarithmic(bool on) {
    axis_->setScaleType(on ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    if (on)
        axis_->setTicker(QSharedPointer<QCPAxisTickerLog>::create());
    else
        axis_->setTicker(QSharedPointer<QCPAxisTicker>::create());
}

bool ChartAxis::Logarithmic() const {
    return axis_->scaleType() == QCPAxis::stLogarithmic;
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
}

QString ChartAxis::LabelFormat() const {
    return format_;
}

void ChartAxis::SetIncrement(double increment) {
    increment_ = increment;
}

double ChartAxis::Increment() const {
    return increment_;
}

void ChartAxis::SetTitle(const QString& title) {
    axis_->setLabel(title);
}

QString ChartAxis::Title() const {
    return axis_->label();
}

// ---------------------------------------------------------------- ChartWidget

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent), d(new Impl) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    d->plot = new QCustomPlot(this);
    layout->addWidget(d->plot);
    d->left.reset(new ChartAxis(this, d->plot->yAxis));
    d->bottom.reset(new ChartAxis(this, d->plot->xAxis));
    connect(d->plot, &QCustomPlot::mouseRelease, this, [this](QMouseEvent* event) {
        if (event->button() == Qt::LeftButton)
            emit clicked();
    });
}

ChartWidget::~ChartWidget() {
    delete d;
}

ChartSeries& ChartWidget::AddSeries(const QColor& color) {
    QCPGraph* graph = d->plot->addGraph();
    graph->setPen(QPen(color));
    d->series.emplace_back(new ChartSeries(this, graph));
    return *d->series.back();
}

int ChartWidget::SeriesCount() const {
    return int(d->series.size());
}

ChartSeries& ChartWidget::Series(int index) {
    return *d->series.at(size_t(index));
}

void ChartWidget::SetTitle(const QString& text) {
    d->titleText = text;
}

QString ChartWidget::Title() const {
    return d->titleText;
}

ChartAxis& ChartWidget::LeftAxis() {
    return *d->left;
}

ChartAxis& ChartWidget::BottomAxis() {
    return *d->bottom;
}

void ChartWidget::RequestReplot() {
    d->plot->replot(QCustomPlot::rpQueuedReplot);
}

QCustomPlot* ChartWidget::plot() const {
    return d->plot;
}

void ChartWidget::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
}
