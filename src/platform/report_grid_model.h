// SPDX-License-Identifier: GPL-3.0-or-later
// The cells of the report table. Text cells live in a small sparse store;
// result rows are held as the five numbers of a duva::PointResult (40 bytes
// plus one presence bit per row) and become text through duva::FormatGeneral
// only when a cell is shown or read. A sweep's rows are not held at all: they
// are read from the sweep's own log of points (ShowResultRows). A text
// written over a numeric cell is kept as an override and wins over the
// number; a row's own numbers win over the log.
#pragma once

#include "model/carrier_model.h"
#include "model/point_log.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class ReportGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit ReportGridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Rows at and beyond `rows` lose their texts and numbers; negative is 0.
    void SetRowCount(int rows);
    // "" outside the grid or for a cell never written.
    QString Cell(int col, int row) const;
    // Ignored outside the grid.
    void SetCell(int col, int row, const QString& text);
    // How a written text is shown on screen (in the window's language); the
    // cell keeps the text as written, which Cell(), copying and saving use.
    // Numbers are shown as they are.
    void SetShownText(std::function<QString(const QString&)> shown);
    // Ignored outside the grid; replaces any text of the row's cells.
    void SetResultRow(int row, const duva::PointResult& point);
    // Stores `count` points in rows firstRow.. and sets the row count to
    // max(rowCount, firstRow + count) as one insert or remove of rows.
    void SetResultRows(int firstRow, const duva::PointResult* points, int count, int rowCount);
    // Rows firstRow.. show points 0..count-1 of `log` (count <= its size),
    // and the row count becomes firstRow + count. The same log from the same
    // row again, with a count not below the last one, adds the rows it has
    // gained; anything else first drops every row from firstRow on. Does
    // nothing for a negative first row or count, or a count beyond the log.
    void ShowResultRows(int firstRow, std::shared_ptr<const duva::PointLog> log, int count);
    // The numbers of a result row; false for a row that holds none.
    bool ResultPoint(int row, duva::PointResult& point) const;

  private:
    static quint64 Key(int col, int row) { return (quint64(quint32(row)) << 3) | quint64(col); }
    bool Inside(int col, int row) const;
    void StoreRow(int row, const duva::PointResult& point);
    void ChangeRowCount(int rows);
    void DropFrom(int row);

    int rows_;
    QHash<quint64, QString> texts_;
    std::function<QString(const QString&)> shown_;
    // Indexed by row. A deque grows by blocks without moving the rows it has:
    // a vector's reallocation would copy tens of megabytes at once near a
    // million rows and hold up the window thread.
    std::deque<duva::PointResult> numbers_;
    std::vector<bool> hasNumber_;
    // Rows logFirstRow_..logFirstRow_ + logRows_ - 1 read points 0.. of log_.
    std::shared_ptr<const duva::PointLog> log_;
    int logFirstRow_ = 0;
    int logRows_ = 0;
};
