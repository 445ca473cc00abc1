#include "reportgrid.h"

#include "reportgridmodel.h"

#include "report_layout.h"

#include <QHeaderView>

ReportGrid::ReportGrid(QWidget* parent) : QTableView(parent) {
    setModel(new ReportGridModel(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(duva::kReportRowHeight);
    for (int c = 0; c < duva::kReportColumns; ++c)
        setColumnWidth(c, duva::kReportColumnWidths[size_t(c)]);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
}

ReportGrid::~ReportGrid() = default;

int ReportGrid::ColCount() const {
    return duva::kReportColumns;
}

int ReportGrid::RowCount() const {
    return gridModel()->rowCount();
}

void ReportGrid::SetRowCount(int rows) {
    gridModel()->SetRowCount(rows);
}

QString ReportGrid::Cell(int col, int row) const {
    return gridModel()->Cell(col, row);
}

void ReportGrid::SetCell(int col, int row, const QString& text) {
    gridModel()->SetCell(col, row, text);
}

void ReportGrid::SetResultRow(int row, const duva::PointResult& point) {
    gridModel()->SetResultRows(row, &point, 1, std::max(RowCount(), row + 1));
}

void ReportGrid::SetResultRows(int firstRow, const duva::PointResult* points, int count,
                               int rowCount) {
    gridModel()->SetResultRows(firstRow, points, count, rowCount);
}

ReportGridModel* ReportGrid::gridModel() const {
    return static_cast<ReportGridModel*>(model());
}
