// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of a chart in each format, and the fonts named in SVG.
#include "platform/chart_widget.h"

#include "chart_test_support.h"
#include "platform/svg_fonts.h"

#include <qcustomplot.h>

#include <QRegularExpression>
#include <QTest>

using namespace chart_test;

class TestChartFigures : public QObject {
    Q_OBJECT
  private slots:
    void figuresInEachFormat();
    void svgNamesTheFontUsedAndFallbacks();
};

void TestChartFigures::figuresInEachFormat() {
    ShownChart c;
    c.chart.SetTitle("フェルミ準位の温度依存性");
    c.chart.BottomAxis().SetTitle("1000/T (K)");

    QImage png;
    QVERIFY(png.loadFromData(c.chart.ToPng(2.0), "PNG"));
    QCOMPARE(png.size(), c.chart.Plot()->size() * 2);
    const QByteArray svg = c.chart.ToSvg();
    QVERIFY(svg.contains("<svg"));
    QVERIFY(svg.contains("フェルミ準位の温度依存性"));
    QVERIFY(svg.contains("polyline") || svg.contains("<path"));
    // The line is cut at the plot area: an SVG file keeps no clip.
    c.chart.Series(0).AddXY(50.5, 1e6);
    c.chart.Series(0).AddXY(150, 50);
    const QRect area = c.chart.Plot()->axisRect()->rect();
    const QString clipped = QString::fromUtf8(c.chart.ToSvg());
    QRegularExpression polyline("<polyline[^>]*points=\"([^\"]*)\"");
    int points = 0;
    for (auto m = polyline.globalMatch(clipped); m.hasNext();) {
        for (const QString& xy : m.next().captured(1).split(' ', Qt::SkipEmptyParts)) {
            const QStringList v = xy.split(',');
            QVERIFY2(area.adjusted(-1, -1, 1, 1)
                         .contains(QPoint(int(v[0].toDouble()), int(v[1].toDouble()))),
                     qPrintable(xy));
            ++points;
        }
    }
    QVERIFY(points > 50);
    const QByteArray pdf = c.chart.ToPdf();
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));

    // Onto any page: scaled to fill it, the curve drawn in red.
    QImage page(1000, 600, QImage::Format_RGB32);
    page.fill(Qt::black);
    QVERIFY(c.chart.PaintOn(&page));
    QCOMPARE(page.pixelColor(10, 300), QColor(Qt::black)); // centred, proportions kept
    QCOMPARE(page.pixelColor(500, 5), QColor(Qt::white));
    int red = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor p = page.pixelColor(x, y);
            red += p.red() > 200 && p.green() < 120 && p.blue() < 120;
        }
    QVERIFY2(red > 300, qPrintable(QString::number(red)));
}

void TestChartFigures::svgNamesTheFontUsedAndFallbacks() {
    ShownChart c;
    c.chart.SetTitle("フェルミ準位の温度依存性");
    const QString svg = QString::fromUtf8(c.chart.ToSvg());
    static const QRegularExpression family("font-family=\"([^\"]*)\"");
    int count = 0;
    const QString used = QFontInfo(c.chart.Plot()->font()).family();
    for (auto m = family.globalMatch(svg); m.hasNext(); ++count) {
        const QString list = m.next().captured(1);
        QVERIFY2(list.endsWith(", serif") || list.endsWith(", sans-serif"), qPrintable(list));
        QVERIFY2(list.contains("'" + used + "'") || !list.contains("ＭＳ Ｐ明朝"),
                 qPrintable(list));
    }
    QVERIFY(count > 0);
    QCOMPARE(FontFamilyList("ＭＳ Ｐ明朝").section(", ", 0, 0), "'" + used + "'");
}

QTEST_MAIN(TestChartFigures)
#include "tst_chart_figures.moc"
