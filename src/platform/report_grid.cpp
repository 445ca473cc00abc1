#include "platform/report_grid.h"

#include "platform/report_grid_model.h"

#include "model/report_layout.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

ReportGrid::ReportGrid(QWidget* parent) : QTableView(parent) {
    setModel(new ReportGridModel(this));
    QFont cellFont = font();
    cellFont.setPixelSize(12);
    setFont(cellFont);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(duva::kReportRowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int c = 0; c < duva::kReportColumns; ++c)
        setColumnWidth(c, duva::kReportColumnWidths[size_t(c)]);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    setCornerButtonEnabled(false);
}

ReportGrid::~ReportGrid() = default;

int ReportGrid::ColCount() const {
    return duva::kReportColumns;
}

int ReportGrid::RowCount() const {
    return GridModel()->rowCount();
}

void ReportGrid::SetRowCount(int rows) {
    GridModel()->SetRowCount(rows);
}

QString ReportGrid::Cell(int col, int row) const {
    return GridModel()->Cell(col, row);
}

void ReportGrid::SetCell(int col, int row, const QString& text) {
    GridModel()->SetCell(col, row, text);
}

void ReportGrid::SetResultRow(int row, const duva::PointResult& point) {
    GridModel()->SetResultRow(row, point);
}

void ReportGrid::SetResultRows(int firstRow, const duva::PointResult* points, int count,
                               int rowCount) {
    GridModel()->SetResultRows(firstRow, points, count, rowCount);
}

void ReportGrid::ShowResultRows(int firstRow, std::shared_ptr<const duva::PointLog> log,
                                int count) {
    GridModel()->ShowResultRows(firstRow, std::move(log), count);
}

void ReportGrid::SetResultRows(int firstRow, std::span<const duva::PointResult> points) {
    const int count = int(points.size());
    GridModel()->SetResultRows(firstRow, points.data(), count, firstRow + count);
}

QString ReportGrid::SelectionText() const {
    const QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty())
        return {};
    int top = selection.first().top(), bottom = selection.first().bottom();
    int left = selection.first().left(), right = selection.first().right();
    for (const QItemSelectionRange& range : selection) {
        top = std::min(top, range.top());
        bottom = std::max(bottom, range.bottom());
        left = std::min(left, range.left());
        right = std::max(right, range.right());
    }
    QString text;
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) {
            if (c > left)
                text += QLatin1Char('\t');
            text += Cell(c, r);
        }
        text += QLatin1Char('\n');
    }
    return text;
}

void ReportGrid::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(SelectionText());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

ReportGridModel* ReportGrid::GridModel() const {
    return static_cast<ReportGridModel*>(model());
}
