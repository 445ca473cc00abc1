// SPDX-License-Identifier: GPL-3.0-or-later
// Charts and helpers the chart tests share.
#pragma once

#include "platform/chart_widget.h"

#include <qcustomplot.h>

#include <QImage>
#include <QTest>

#include <cmath>
#include <cstddef>
#include <vector>

namespace chart_test {

// Pixels close to a colour in the chart's rendering (the curve is smoothed).
inline int CountPixels(ChartWidget& chart, QColor color) {
    chart.Plot()->replot();
    const QImage image = chart.Plot()->toPixmap(400, 400).toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) +
                         std::abs(c.blue() - color.blue()) <
                     120;
        }
    return count;
}

// A chart as the carrier-density chart is set up.
inline void SetUpDensityChart(ChartWidget& chart) {
    chart.resize(400, 400);
    chart.AddSeries(Qt::red);
    chart.AddSeries(Qt::green);
    chart.LeftAxis().SetLogarithmic(true);
    chart.LeftAxis().SetLabelFormat("0.e+0");
    chart.BottomAxis().SetMinMax(1, 102);
}

// A shown 400 x 400 chart with a curve y = x on 1..100 (linear axes).
struct ShownChart {
    ChartWidget chart;
    ShownChart() {
        chart.resize(400, 400);
        chart.AddSeries(Qt::red);
        for (int i = 1; i <= 100; ++i)
            chart.Series(0).AddXY(i, i);
        chart.BottomAxis().SetMinMax(1, 100);
        chart.LeftAxis().SetMinMax(1, 100);
        chart.show();
    }
    QPoint Pixel(double x, double y) const {
        return QPoint(int(chart.Plot()->xAxis->coordToPixel(x)),
                      int(chart.Plot()->yAxis->coordToPixel(y)));
    }
};

inline void Drag(QWidget* w, Qt::MouseButton button, QPoint from, QPoint to) {
    QTest::mousePress(w, button, {}, from);
    for (int k = 1; k <= 4; ++k)
        QTest::mouseMove(w, from + (to - from) * k / 4);
    QTest::mouseRelease(w, button, {}, to);
}

// Points held by the test, shown by a series without a copy.
struct VectorPoints : CurvePoints {
    std::vector<double> x, y;
    int Count() const override { return int(x.size()); }
    double X(int i) const override { return x[std::size_t(i)]; }
    double Y(int i) const override { return y[std::size_t(i)]; }
};

// The chart drawn as an image, at its plot's size.
inline QImage Drawn(ChartWidget& chart) {
    chart.Plot()->replot();
    return chart.Plot()->toPixmap(400, 300).toImage();
}

} // namespace chart_test
