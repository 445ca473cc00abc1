// The report table: a grid of text cells addressed by column and row, with a
// row count that can grow and cut, shown by a table view. Result rows are held
// as numbers and turned into text (FormatGeneral) when shown or read, so a long
// sweep costs tens of bytes per row.
#pragma once

#include "carrier_model.h"

#include <QTableView>

class ReportGridModel;

class ReportGrid : public QTableView {
    Q_OBJECT
public:
    explicit ReportGrid(QWidget* parent = nullptr);
    ~ReportGrid() override;

    int ColCount() const;  // 5
    int RowCount() const;
    // Rows at and beyond the new count are dropped.
    void SetRowCount(int rows);

    // Text of a cell; "" for a cell never written or outside the grid.
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    // Writes the five cells of a result row from the point's numbers.
    void SetResultRow(int row, const duva::PointResult& point);
    // Appends many result rows at once, starting at `firstRow`, and sets the
    // row count to firstRow + points.size() + extra (one model update).
    void SetResultRows(int firstRow, const duva::PointResult* points, int count, int rowCount);

    ReportGridModel* gridModel() const;
};
