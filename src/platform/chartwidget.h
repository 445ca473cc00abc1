// A line chart with series addressed by index, axes with fixed ranges and
// titles: what the window needs of a chart component, on QCustomPlot.
#pragma once

#include <QString>
#include <QVector>
#include <QWidget>

class QCustomPlot;
class QCPGraph;
class QCPAxis;

class ChartWidget;

// One curve of a chart. Points are (x, y); x is kept in ascending order by the
// curve, y unordered. On a logarithmic axis points with y <= 0 are skipped.
class ChartSeries {
public:
    void AddXY(double x, double y);
    void AddPoints(const QVector<double>& x, const QVector<double>& y);
    void Clear();
    int Count() const;
    bool Active() const;
    void SetActive(bool active);
    double X(int i) const;
    double Y(int i) const;

private:
    friend class ChartWidget;
    ChartSeries(ChartWidget* chart, QCPGraph* graph) : chart_(chart), graph_(graph) {}
    ChartWidget* chart_;
    QCPGraph* graph_;
};

class ChartAxis {
public:
    // Sets both ends at once; the range it had before has no influence.
    void SetMinMax(double minimum, double maximum);
    double Minimum() const;
    double Maximum() const;
    void SetLogarithmic(bool on);
    bool Logarithmic() const;
    // Number formats of the original chart component: "0.e+0" (one-digit
    // mantissa and power of ten), "#0.0", "0.0"; others show plain numbers.
    void SetLabelFormat(const QString& format);
    QString LabelFormat() const;
    void SetIncrement(double increment);  // 0: automatic tick spacing
    double Increment() const;
    void SetTitle(const QString& title);
    QString Title() const;

private:
    friend class ChartWidget;
    ChartAxis(ChartWidget* chart, QCPAxis* axis) : chart_(chart), axis_(axis) {}
    ChartWidget* chart_;
    QCPAxis* axis_;
    QString format_;
    double increment_ = 0;
};

class ChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit ChartWidget(QWidget* parent = nullptr);
    ~ChartWidget() override;

    // Adds a series at the next index. `color` is the curve colour.
    ChartSeries& AddSeries(const QColor& color);
    int SeriesCount() const;
    ChartSeries& Series(int index);

    // The chart title as a list of lines.
    void SetTitle(const QString& text);
    QString Title() const;

    ChartAxis& LeftAxis();
    ChartAxis& BottomAxis();

    // Schedules one repaint for whatever changed (coalesced).
    void RequestReplot();

    QCustomPlot* plot() const;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Impl;
    Impl* d;
};
