// SPDX-License-Identifier: GPL-3.0-or-later
// The report table: a grid of text cells addressed by column and row, with a
// row count that can grow and cut, shown by a table view. Result rows are held
// as numbers, or read from the sweep's log of points, and turned into text
// (FormatGeneral) when shown or read, so a long sweep costs the table next to
// nothing per row.
//
// The grid has 5 columns and RowCount rows (117 at creation); only cells with
// 0 <= col < 5 and 0 <= row < RowCount exist. Writing outside them does
// nothing, reading outside them gives "". Cutting the row count drops the
// cut rows; growing it again gives empty rows. No header row or column, rows
// 14 pixels high, cells selectable but not editable; Ctrl+C copies the
// selected block as tab-separated lines. Window thread only.
//
// Columns are as wide as designed (55, 150, 150, 128, 128 pixels) or, where
// the font needs more, as wide as the widest number FormatGeneral writes
// ("-1.57472702753103E-100"), so no number is ever cut off; a change of font
// sizes them again. The user widens or narrows a column by dragging the grid
// line at its right edge, as in a spreadsheet.
//
// A number the cell cannot show whole, in a narrowed column or cut by the
// view's edge, never loses its power of ten: the mantissa is shortened in
// the middle ("2.2154…E-271"); a number without one ends in "…". What is
// shown changes only; Cell, copying and saving keep the whole text.
#pragma once

#include "model/carrier_model.h"
#include "model/point_log.h"

#include <QTableView>

#include <memory>
#include <span>

class ReportGridModel;

class ReportGrid : public QTableView {
    Q_OBJECT
  public:
    explicit ReportGrid(QWidget* parent = nullptr);
    ~ReportGrid() override;

    int ColCount() const; // 5
    int RowCount() const;
    // Rows at and beyond the new count are dropped; a negative count is 0.
    void SetRowCount(int rows);

    // Text of a cell; "" for a cell never written or outside the grid.
    QString Cell(int col, int row) const;
    // A text written over a cell of a result row replaces that cell only.
    void SetCell(int col, int row, const QString& text);

    // Writes the five cells of a result row (inside the grid) from the
    // point's numbers: T, n, p, Fermi level, Eg.
    void SetResultRow(int row, const duva::PointResult& point);
    // Writes `count` result rows from `firstRow` on and sets the row count to
    // max(rowCount, firstRow + count), in one model update. Rows at and beyond
    // the new count are dropped, as with SetRowCount.
    void SetResultRows(int firstRow, const duva::PointResult* points, int count, int rowCount);
    // The same with the row count firstRow + points.size(): what the sweep
    // leaves after its points (the row after the last point is not kept).
    void SetResultRows(int firstRow, std::span<const duva::PointResult> points);

    // Rows firstRow.. show the first `count` points of `log` without a copy;
    // the row count becomes firstRow + count. Called again with the same log
    // as it grows, it adds the new rows.
    void ShowResultRows(int firstRow, std::shared_ptr<const duva::PointLog> log, int count);

    // The selected block as tab-separated lines ("\n" after each line).
    QString SelectionText() const;

    ReportGridModel* GridModel() const;

    // The widest text a number takes in the report for this grid's font:
    // a sign, fifteen digits and a three-digit negative exponent, each digit
    // the font's widest.
    QString WidestNumberText() const;
    // The width a column needs to show `text` whole in a cell.
    int ColumnWidthFor(const QString& text) const;
    // The text the cell shows in the part of it the view shows now.
    QString ShownText(int col, int row) const;
    // `text` as it fits in `width` pixels of `metrics`: whole where it fits;
    // a number ("-1.5E-271", "0.0258") with its mantissa cut short and "…"
    // before its exponent or at its end ("-1.5…E-271", "0.02…"), or "…"
    // alone where not even one digit fits; any other text as it is.
    static QString FittedNumberText(const QString& text, const QFontMetrics& metrics, int width);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    friend class ReportCellDelegate;
    // The text of a cell whose visible part is `visible` pixels wide.
    QString TextForWidth(const QString& text, int visible) const;
    // The part of a cell's rectangle that the viewport shows.
    QRect VisibleCellRect(const QRect& cell) const;
    // Designed widths, widened to the widest number where needed.
    void SizeColumns();
    // The column whose right grid line is within reach of viewport x, or -1.
    int ColumnEdgeAt(int x) const;
    // The column being resized by a drag of its right grid line (-1: none),
    // and the distance from the pointer to that line when the drag began.
    int resizingColumn_ = -1;
    int resizeGrabOffset_ = 0;
};
