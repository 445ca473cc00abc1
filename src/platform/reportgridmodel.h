// The cells of the report table. Text cells live in a small sparse store;
// result rows are held as the five numbers of a duva::PointResult (40 bytes
// plus one presence bit per row) and become text through duva::FormatGeneral
// only when a cell is shown or read. A text written over a numeric cell is
// kept as an override and wins over the number.
#pragma once

#include "carrier_model.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QString>

#include <vector>

class ReportGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit ReportGridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Rows at and beyond `rows` lose their texts and numbers. Negative counts
    // are taken as 0.
    void SetRowCount(int rows);
    QString Cell(int col, int row) const;
    // Cells outside the columns or below row 0 are ignored; a row at or beyond
    // the row count is stored and shows once the table grows to it.
    void SetCell(int col, int row, const QString& text);
    // Stores `count` points in rows firstRow.. and sets the row count to
    // `rowCount` (at least firstRow + count), as one model update.
    void SetResultRows(int firstRow, const duva::PointResult* points, int count, int rowCount);

  private:
    static quint64 Key(int col, int row) { return (quint64(quint32(row)) << 3) | quint64(col); }
    void ChangeRowCount(int rows);
    void DropFrom(int row);

    int rows_;
    QHash<quint64, QString> texts_;
    std::vector<duva::PointResult> numbers_; // indexed by row
    std::vector<bool> hasNumber_;
};
