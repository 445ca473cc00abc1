// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/report_grid.h"
#include "platform/report_grid_model.h"

#include "model/numtext.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>

#include <vector>

using duva::PointLog;
using duva::PointResult;

namespace {
PointResult Point(double t) {
    return PointResult{t, 1e16, 2.8e19, 0.5845, 1.17};
}
} // namespace

class TestReportGrid : public QObject {
    Q_OBJECT
  private slots:
    void startsAsDesigned();
    void rowCountCutDropsAndCellsOutsideReadEmpty();
    void resultRowsFormattedAndOverridden();
    void batchedAppendIsOneInsert();
    void shorterRunLeavesNoOldRows();
    void rowsShownFromALog();
    void selectionTextIsTabSeparated();
    void numbersShowWhole_data();
    void numbersShowWhole();
    void columnWidenedByDraggingItsGridLine();
    void cutNumberKeepsItsExponent_data();
    void cutNumberKeepsItsExponent();
    void cellCutByTheViewKeepsItsExponent();
};

void TestReportGrid::startsAsDesigned() {
    ReportGrid grid;
    QCOMPARE(grid.RowCount(), 117);
    QCOMPARE(grid.ColCount(), 5);
    // The designed widths, or wider where the font needs it for a number.
    const int widths[] = {55, 150, 150, 128, 128};
    const int numberWidth = grid.ColumnWidthFor(grid.WidestNumberText());
    for (int c = 0; c < 5; ++c)
        QCOMPARE(grid.columnWidth(c), std::max(widths[c], numberWidth));
    QCOMPARE(grid.rowHeight(0), 14);
    QCOMPARE(grid.rowHeight(116), 14);
    QVERIFY(grid.horizontalHeader()->isHidden());
    QVERIFY(grid.verticalHeader()->isHidden());
    QVERIFY(!(grid.model()->flags(grid.model()->index(0, 0)) & Qt::ItemIsEditable));
}

void TestReportGrid::rowCountCutDropsAndCellsOutsideReadEmpty() {
    ReportGrid grid;
    grid.SetCell(0, 0, "1.17");
    grid.SetCell(4, 100, "old");
    QCOMPARE(grid.Cell(4, 100), QString("old"));

    grid.SetRowCount(24);
    QCOMPARE(grid.RowCount(), 24);
    QCOMPARE(grid.Cell(4, 100), QString());
    grid.SetRowCount(117);
    QCOMPARE(grid.Cell(4, 100), QString()); // dropped, not hidden
    QCOMPARE(grid.Cell(0, 0), QString("1.17"));

    // Outside the grid: nothing is stored, nothing is read.
    grid.SetCell(5, 0, "x");
    grid.SetCell(-1, 0, "x");
    grid.SetCell(0, 200, "x");
    grid.SetResultRow(200, Point(10));
    QCOMPARE(grid.Cell(5, 0), QString());
    QCOMPARE(grid.Cell(0, -1), QString());
    QCOMPARE(grid.Cell(0, 117), QString());
    grid.SetRowCount(300);
    QCOMPARE(grid.Cell(0, 200), QString());

    grid.SetRowCount(-3);
    QCOMPARE(grid.RowCount(), 0);
    QCOMPARE(grid.Cell(0, 0), QString());
}

void TestReportGrid::resultRowsFormattedAndOverridden() {
    ReportGrid grid;
    grid.SetResultRow(23, PointResult{10, 1e16, 2.8e19, 0.56789012345678910, 8.617e-5});
    const QStringList expected{"10", "1E16", "2.8E19", "0.567890123456789", "8.617E-5"};
    for (int c = 0; c < 5; ++c) {
        QCOMPARE(grid.Cell(c, 23), expected[c]);
        QCOMPARE(grid.model()->data(grid.model()->index(23, c)).toString(), expected[c]);
    }

    grid.SetCell(1, 23, "text");
    QCOMPARE(grid.Cell(1, 23), QString("text"));
    QCOMPARE(grid.Cell(2, 23), QString("2.8E19"));

    // A new result row replaces the override.
    grid.SetResultRow(23, Point(20));
    QCOMPARE(grid.Cell(0, 23), QString("20"));
    QCOMPARE(grid.Cell(1, 23), QString("1E16"));
}

void TestReportGrid::batchedAppendIsOneInsert() {
    ReportGrid grid;
    QSignalSpy inserted(grid.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(grid.model(), &QAbstractItemModel::dataChanged);

    const int n = 1000000;
    std::vector<PointResult> points(n);
    for (int i = 0; i < n; ++i)
        points[size_t(i)] = Point(10 + i);
    grid.SetResultRows(23, points);

    QCOMPARE(grid.RowCount(), 23 + n);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.first().at(1).toInt(), 117);
    QCOMPARE(inserted.first().at(2).toInt(), 23 + n - 1);
    QCOMPARE(changed.count(), 1); // rows 23..116 that were already shown
    QCOMPARE(grid.Cell(0, 23), QString("10"));
    QCOMPARE(grid.Cell(0, 23 + n - 1), QString::number(10 + n - 1));
    QCOMPARE(grid.Cell(0, 23 + n), QString());
}

void TestReportGrid::shorterRunLeavesNoOldRows() {
    ReportGrid grid;
    std::vector<PointResult> first(100, Point(1));
    grid.SetResultRows(23, first);
    grid.SetCell(4, 100, "override");
    QCOMPARE(grid.RowCount(), 123);

    // The sweep's first point: row count 24, then row 23 written.
    QSignalSpy removed(grid.model(), &QAbstractItemModel::rowsRemoved);
    grid.SetRowCount(24);
    grid.SetResultRow(23, Point(2));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(grid.Cell(0, 23), QString("2"));
    grid.SetResultRows(24, nullptr, 0, 30);
    QCOMPARE(grid.RowCount(), 30);
    for (int r = 24; r < 30; ++r)
        for (int c = 0; c < 5; ++c)
            QCOMPARE(grid.Cell(c, r), QString());
}

// A sweep's rows read from its log as it grows: no copy, the same texts as
// rows written from the points, texts and rows written over them win, and a
// cut or another run lets the log go.
void TestReportGrid::rowsShownFromALog() {
    ReportGrid grid;
    auto log = std::make_shared<PointLog>();
    std::weak_ptr<PointLog> watch = log;
    std::vector<PointResult> points;
    for (int i = 0; i < 10000; ++i)
        points.push_back(PointResult{10 + 0.1 * i, 1e16 / (i + 1), 2.8e19, 0.5 - 1e-6 * i, 1.1});
    QSignalSpy inserted(grid.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(grid.model(), &QAbstractItemModel::dataChanged);

    log->Append(points.data(), 50);
    grid.ShowResultRows(23, log, 50);
    QCOMPARE(grid.RowCount(), 73); // the 117 rows it had are cut after the points
    QCOMPARE(changed.count(), 1);  // rows 23..72, shown before
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 23);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 72);
    log->Append(points.data() + 50, 9950);
    grid.ShowResultRows(23, log, 5000);
    grid.ShowResultRows(23, log, 10000);
    QCOMPARE(grid.RowCount(), 23 + 10000);
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(inserted.at(0).at(1).toInt(), 73);
    QCOMPARE(inserted.at(1).at(2).toInt(), 23 + 10000 - 1);
    QCOMPARE(changed.count(), 1);

    ReportGrid written;
    written.SetResultRows(23, points);
    for (int row : {23, 72, 73, 5022, 10022})
        for (int c = 0; c < 5; ++c)
            QCOMPARE(grid.Cell(c, row), written.Cell(c, row));
    PointResult p;
    QVERIFY(grid.GridModel()->ResultPoint(5022, p));
    QCOMPARE(p.electrons, points[4999].electrons);
    QVERIFY(!grid.GridModel()->ResultPoint(23 + 10000, p));

    // Written over: a text, then a row of its own.
    grid.SetCell(2, 30, "text");
    grid.SetResultRow(31, PointResult{1, 2, 3, 4, 5});
    QCOMPARE(grid.Cell(2, 30), QString("text"));
    QCOMPARE(grid.Cell(0, 31), QString("1"));
    QCOMPARE(grid.Cell(0, 32), written.Cell(0, 32));

    // Cut, the rows beyond go; grown again, they are empty.
    grid.SetRowCount(40);
    grid.SetRowCount(60);
    QCOMPARE(grid.Cell(0, 39), written.Cell(0, 39));
    QCOMPARE(grid.Cell(0, 40), QString());
    QVERIFY(!grid.GridModel()->ResultPoint(40, p));

    // Another run's log: its rows replace every row of the last one, and
    // the last one's points are let go.
    auto next = std::make_shared<PointLog>();
    next->Append(PointResult{500, 1, 1, 0.25, 1});
    log.reset();
    grid.ShowResultRows(23, next, 1);
    QVERIFY(watch.expired());
    QCOMPARE(grid.RowCount(), 24);
    QCOMPARE(grid.Cell(0, 23), QString("500"));
    grid.SetRowCount(60);
    QCOMPARE(grid.Cell(2, 30), QString());
    QCOMPARE(grid.Cell(0, 31), QString());

    // Counts the log cannot give change nothing.
    grid.ShowResultRows(23, next, 2);
    grid.ShowResultRows(-1, next, 1);
    QCOMPARE(grid.RowCount(), 60);
}

void TestReportGrid::selectionTextIsTabSeparated() {
    ReportGrid grid;
    grid.SetCell(0, 20, "a");
    grid.SetCell(1, 20, "b");
    grid.SetResultRow(21, PointResult{300, 0, 1, -0.0123, 1});
    grid.selectionModel()->select(
        QItemSelection(grid.model()->index(20, 0), grid.model()->index(21, 2)),
        QItemSelectionModel::Select);
    QCOMPARE(grid.SelectionText(), QString("a\tb\t\n300\t0\t1\n"));
}

void TestReportGrid::numbersShowWhole_data() {
    QTest::addColumn<QString>("styleSheet");
    QTest::newRow("default font") << QString();
    QTest::newRow("window font, 12 px") << QString("font: 12px \"ＭＳ Ｐゴシック\";");
    QTest::newRow("large font") << QString("font: 20px \"DejaVu Sans\";");
    QTest::newRow("small font") << QString("font: 8px;");
}

// Whatever the font, the longest numbers the report writes fit their cells
// (as the view draws them, margins included), and no column is narrower
// than designed.
void TestReportGrid::numbersShowWhole() {
    QFETCH(QString, styleSheet);
    QWidget window;
    window.setStyleSheet(styleSheet);
    auto* grid = new ReportGrid(&window);
    window.resize(900, 300);
    grid->resize(900, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QStringList numbers{
        QString::fromStdString(duva::FormatGeneral(-1.57472702753103e-100)),
        QString::fromStdString(duva::FormatGeneral(-8.88888888888888e-300)),
        QString::fromStdString(duva::FormatGeneral(-1.7976931348623157e308)),
        QString::fromStdString(duva::FormatGeneral(-4.94065645841247e-324)),
        QString::fromStdString(duva::FormatGeneral(-0.000123456789012345)),
        QString::fromStdString(duva::FormatGeneral(-999999999999999.0)),
    };
    QCOMPARE(numbers[0], QString("-1.57472702753103E-100"));
    const int designed[] = {55, 150, 150, 128, 128};
    const QFontMetrics metrics = grid->fontMetrics();
    QStyleOptionViewItem option;
    option.font = grid->font();
    option.fontMetrics = metrics;
    for (int i = 0; i < numbers.size(); ++i) {
        for (int c = 0; c < 5; ++c) {
            grid->SetCell(c, 30 + i, numbers[i]);
            const QModelIndex index = grid->model()->index(30 + i, c);
            QVERIFY2(grid->columnWidth(c) >= designed[c], qPrintable(QString::number(c)));
            QVERIFY2(grid->columnWidth(c) > metrics.horizontalAdvance(numbers[i]),
                     qPrintable(numbers[i]));
            QVERIFY2(grid->columnWidth(c) >= grid->itemDelegate()->sizeHint(option, index).width(),
                     qPrintable(numbers[i]));
        }
    }
}

// A drag of the grid line at a column's right edge resizes that column; a
// press inside a cell selects as before.
void TestReportGrid::columnWidenedByDraggingItsGridLine() {
    ReportGrid grid;
    grid.resize(900, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QCOMPARE(grid.horizontalHeader()->sectionResizeMode(1), QHeaderView::Interactive);

    const int widthOf0 = grid.columnWidth(0);
    const int before = grid.columnWidth(1);
    const int edge = grid.columnViewportPosition(1) + before;
    QWidget* viewport = grid.viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(edge, 20));
    QTest::mouseMove(viewport, QPoint(edge + 60, 20));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(edge + 60, 20));
    QCOMPARE(grid.columnWidth(1), before + 60);
    QVERIFY(grid.selectionModel()->selectedIndexes().isEmpty());
    // Narrowed back, never below a few pixels.
    const int widened = grid.columnViewportPosition(1) + grid.columnWidth(1);
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(widened, 20));
    QTest::mouseMove(viewport, QPoint(0, 20));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(0, 20));
    QVERIFY(grid.columnWidth(1) > 0 && grid.columnWidth(1) < 20);
    QCOMPARE(grid.columnWidth(0), widthOf0);

    // Inside a cell: a selection, no resize.
    const int widthOf2 = grid.columnWidth(2);
    const QRect cell = grid.visualRect(grid.model()->index(1, 2));
    QTest::mouseClick(viewport, Qt::LeftButton, {}, cell.center());
    QCOMPARE(grid.columnWidth(2), widthOf2);
    QCOMPARE(grid.selectionModel()->selectedIndexes().size(), 1);
    QCOMPARE(grid.selectionModel()->selectedIndexes().first().column(), 2);
}

void TestReportGrid::cutNumberKeepsItsExponent_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("room"); // a text exactly as wide as the room
    QTest::addColumn<QString>("shown");
    const QString whole = "2.21547263989408E-271";
    QTest::newRow("fits") << whole << whole << whole;
    QTest::newRow("mantissa cut") << whole << "2.2154…E-271"
                                  << "2.2154…E-271";
    QTest::newRow("no point left dangling") << whole << "2.…E-271"
                                            << "2…E-271";
    QTest::newRow("only the exponent has room") << whole << "…E-271"
                                                << "…";
    QTest::newRow("negative") << "-1.57472702753103E-100"
                              << "-1.57…E-100"
                              << "-1.57…E-100";
    QTest::newRow("no exponent") << "0.0258520309163723"
                                 << "0.025…"
                                 << "0.025…";
    QTest::newRow("positive exponent") << "2.85E19"
                                       << "2…E19"
                                       << "2…E19";
    QTest::newRow("one digit") << "1E16"
                               << "1E1"
                               << "…";
    QTest::newRow("text stays as it is") << "温度Ｔ(K)"
                                         << "温"
                                         << "温度Ｔ(K)";
}

void TestReportGrid::cutNumberKeepsItsExponent() {
    QFETCH(QString, text);
    QFETCH(QString, room);
    QFETCH(QString, shown);
    ReportGrid grid;
    const QFontMetrics metrics = grid.fontMetrics();
    QCOMPARE(ReportGrid::FittedNumberText(text, metrics, metrics.horizontalAdvance(room)), shown);
}

// Hole densities near 20 K: a column narrowed by hand, or cut by the view's
// right edge, shows the exponent; the cell itself keeps the whole number.
void TestReportGrid::cellCutByTheViewKeepsItsExponent() {
    ReportGrid grid;
    grid.resize(900, 200);
    grid.SetResultRow(3, PointResult{20, 1e15, 2.21547263989408e-271, 0.57, 1.17});
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    const QString whole = "2.21547263989408E-271";
    QCOMPARE(grid.Cell(2, 3), whole);
    QCOMPARE(grid.ShownText(2, 3), whole);

    // The view's edge in the middle of the hole column.
    const int viewWidth = grid.viewport()->width();
    const int cut = grid.columnViewportPosition(2) + 60;
    grid.resize(grid.width() - viewWidth + cut, 200);
    QTRY_COMPARE(grid.viewport()->width(), cut);
    QString shown = grid.ShownText(2, 3);
    QVERIFY2(shown != whole && shown.endsWith(QString::fromUtf8("…E-271")), qPrintable(shown));
    QVERIFY(grid.fontMetrics().horizontalAdvance(shown) <= 60);

    // A column narrowed by hand.
    grid.resize(458, 200);
    grid.setColumnWidth(2, 70);
    shown = grid.ShownText(2, 3);
    QVERIFY2(shown.endsWith(QString::fromUtf8("…E-271")), qPrintable(shown));
    QCOMPARE(grid.Cell(2, 3), whole);
    grid.selectionModel()->select(grid.model()->index(3, 2), QItemSelectionModel::Select);
    QCOMPARE(grid.SelectionText(), whole + "\n");

    // A cell out of view shows nothing; one in view, whole.
    QCOMPARE(grid.ShownText(2, 500), QString());
    QCOMPARE(grid.ShownText(0, 3), QString("20"));
}

QTEST_MAIN(TestReportGrid)
#include "tst_report_grid.moc"
