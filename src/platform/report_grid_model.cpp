// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/report_grid_model.h"

#include "model/numtext.h"
#include "model/report_layout.h"

#include <algorithm>
#include <limits>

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
    if (shown_ && !texts_.isEmpty()) {
        const auto it = texts_.constFind(Key(index.column(), index.row()));
        if (it != texts_.constEnd())
            return shown_(*it);
    }
    return Cell(index.column(), index.row());
}

Qt::ItemFlags ReportGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

bool ReportGridModel::Inside(int col, int row) const {
    return col >= 0 && col < duva::kReportColumns && row >= 0 && row < rows_;
}

QString ReportGridModel::Cell(int col, int row) const {
    if (!Inside(col, row))
        return {};
    if (!texts_.isEmpty()) {
        auto it = texts_.constFind(Key(col, row));
        if (it != texts_.constEnd())
            return *it;
    }
    duva::PointResult point;
    if (ResultPoint(row, point))
        return QString::fromStdString(duva::FormatGeneral(Field(point, col)));
    return {};
}

void ReportGridModel::SetCell(int col, int row, const QString& text) {
    if (!Inside(col, row))
        return;
    texts_.insert(Key(col, row), text);
    const QModelIndex i = index(row, col);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

void ReportGridModel::SetShownText(std::function<QString(const QString&)> shown) {
    shown_ = std::move(shown);
    if (rows_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, duva::kReportColumns - 1),
                         {Qt::DisplayRole});
}

void ReportGridModel::StoreRow(int row, const duva::PointResult& point) {
    if (numbers_.size() <= size_t(row)) {
        numbers_.resize(size_t(row) + 1);
        hasNumber_.resize(size_t(row) + 1, false);
    }
    numbers_[size_t(row)] = point;
    hasNumber_[size_t(row)] = true;
    if (!texts_.isEmpty())
        for (int c = 0; c < duva::kReportColumns; ++c)
            texts_.remove(Key(c, row));
}

bool ReportGridModel::ResultPoint(int row, duva::PointResult& point) const {
    if (row >= 0 && size_t(row) < hasNumber_.size() && hasNumber_[size_t(row)]) {
        point = numbers_[size_t(row)];
        return true;
    }
    if (row >= logFirstRow_ && row - logFirstRow_ < logRows_) {
        point = (*log_)[size_t(row - logFirstRow_)];
        return true;
    }
    return false;
}

void ReportGridModel::SetResultRow(int row, const duva::PointResult& point) {
    if (!Inside(0, row))
        return;
    StoreRow(row, point);
    emit dataChanged(index(row, 0), index(row, duva::kReportColumns - 1), {Qt::DisplayRole});
}

void ReportGridModel::DropFrom(int row) {
    if (log_ && row - logFirstRow_ < logRows_) {
        logRows_ = std::max(row - logFirstRow_, 0);
        if (logRows_ == 0)
            log_.reset();
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (qint64(it.key() >> 3) >= row)
            it = texts_.erase(it);
        else
            ++it;
    }
    if (size_t(row) < numbers_.size()) {
        numbers_.resize(size_t(row));
        hasNumber_.resize(size_t(row));
        // Give the memory of a long earlier sweep back once the table is cut.
        if (hasNumber_.capacity() > 2 * hasNumber_.size() + 8192) {
            numbers_.shrink_to_fit();
            hasNumber_.shrink_to_fit();
        }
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
    if (firstRow < 0 || count < 0 || (count > 0 && !points) ||
        count > std::numeric_limits<int>::max() - firstRow)
        return;
    const int end = firstRow + count;
    rowCount = std::max(rowCount, end);
    const int oldRows = rows_;
    // Rows beyond the new count go first, then the new rows are stored and the
    // table grows or shrinks once.
    DropFrom(rowCount);
    if (numbers_.size() < size_t(end)) {
        numbers_.resize(size_t(end));
        hasNumber_.resize(size_t(end), false);
    }
    for (int i = 0; i < count; ++i)
        StoreRow(firstRow + i, points[i]);
    ChangeRowCount(rowCount);
    // Rows that were shown before and were rewritten need a repaint.
    const int lastOld = std::min(end, oldRows) - 1;
    if (count > 0 && firstRow <= lastOld)
        emit dataChanged(index(firstRow, 0), index(lastOld, duva::kReportColumns - 1),
                         {Qt::DisplayRole});
}

void ReportGridModel::ShowResultRows(int firstRow, std::shared_ptr<const duva::PointLog> log,
                                     int count) {
    if (firstRow < 0 || count < 0 || !log || size_t(count) > log->Size() ||
        count > std::numeric_limits<int>::max() - firstRow)
        return;
    const int oldRows = rows_;
    const bool grows = log == log_ && firstRow == logFirstRow_ && count >= logRows_;
    // Rows that change: those the log did not fill before.
    const int firstNew = grows ? firstRow + logRows_ : firstRow;
    // Whatever stood in them goes.
    DropFrom(firstNew);
    log_ = std::move(log);
    logFirstRow_ = firstRow;
    logRows_ = count;
    const int end = firstRow + count;
    ChangeRowCount(end);
    // Of those, the ones shown before need a repaint.
    const int lastOld = std::min(end, oldRows) - 1;
    if (firstNew <= lastOld)
        emit dataChanged(index(firstNew, 0), index(lastOld, duva::kReportColumns - 1),
                         {Qt::DisplayRole});
}
