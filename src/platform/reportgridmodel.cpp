#include "reportgridmodel.h"

#include "numtext.h"
#include "report_layout.h"

#include <algorithm>

namespace {

double Field(const duva::PointResult& p, int col) {
    switch (col) {
    case 0:
        return p.temperature;
    case 1:
        return p.electrons;
    case 2:
        return p.holes;
    case 3:
        return p.fermiLevel;
    default:
        return p.bandGap;
    }
}

} // namespace

ReportGridModel::ReportGridModel(QObject* parent)
    : QAbstractTableModel(parent), rows_(duva::kReportInitialRowCount) {}

int ReportGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int ReportGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : duva::kReportColumns;
}

QVariant ReportGridModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return Cell(index.column(), index.row());
}

Qt::ItemFlags ReportGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QString ReportGridModel::Cell(int col, int row) const {
    if (col < 0 || col >= duva::kReportColumns || row < 0 || row >= rows_)
        return {};
    if (!texts_.isEmpty()) {
        auto it = texts_.constFind(Key(col, row));
        if (it != texts_.constEnd())
            return *it;
    }
    if (size_t(row) < hasNumber_.size() && hasNumber_[size_t(row)])
        return QString::fromStdString(duva::FormatGeneral(Field(numbers_[size_t(row)], col)));
    return {};
}

void ReportGridModel::SetCell(int col, int row, const QString& text) {
    if (col < 0 || col >= duva::kReportColumns || row < 0)
        return;
    texts_.insert(Key(col, row), text);
    if (row < rows_) {
        const QModelIndex i = index(row, col);
        emit dataChanged(i, i, {Qt::DisplayRole});
    }
}

void ReportGridModel::DropFrom(int row) {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (int(it.key() >> 3) >= row)
            it = texts_.erase(it);
        else
            ++it;
    }
    if (size_t(row) < numbers_.size()) {
        numbers_.resize(size_t(row));
        hasNumber_.resize(size_t(row));
    }
}

void ReportGridModel::ChangeRowCount(int rows) {
    if (rows > rows_) {
        beginInsertRows(QModelIndex(), rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows(QModelIndex(), rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
}

void ReportGridModel::SetRowCount(int rows) {
    rows = std::max(rows, 0);
    DropFrom(rows);
    ChangeRowCount(rows);
}

void ReportGridModel::SetResultRows(int firstRow, const duva::PointResult* points, int count,
                                    int rowCount) {
    if (firstRow < 0 || count < 0 || (count > 0 && !points))
        return;
    const int end = firstRow + count;
    rowCount = std::max(rowCount, end);
    DropFrom(rowCount);
    if (numbers_.size() < size_t(end)) {
        numbers_.resize(size_t(end));
        hasNumber_.resize(size_t(end), false);
    }
    for (int i = 0; i < count; ++i) {
        const int row = firstRow + i;
        numbers_[size_t(row)] = points[i];
        hasNumber_[size_t(row)] = true;
        if (!texts_.isEmpty())
            for (int c = 0; c < duva::kReportColumns; ++c)
                texts_.remove(Key(c, row));
    }
    const int oldRows = rows_;
    ChangeRowCount(rowCount);
    // Rows that existed before and were rewritten need a repaint.
    const int lastOld = std::min(end, oldRows) - 1;
    if (count > 0 && firstRow <= lastOld)
        emit dataChanged(index(firstRow, 0), index(lastOld, duva::kReportColumns - 1),
                         {Qt::DisplayRole});
}
