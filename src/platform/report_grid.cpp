// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/report_grid.h"

#include "platform/report_grid_model.h"

#include "model/report_layout.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {
// How close to a column's right grid line a press starts resizing it.
constexpr int kEdgeGrip = 3;
// The narrowest a user can drag a column.
constexpr int kMinimumColumnWidth = 8;
} // namespace

// Draws a cell's text fitted to the part of the cell the view shows.
class ReportCellDelegate : public QStyledItemDelegate {
  public:
    explicit ReportCellDelegate(ReportGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QRect visible = grid_->VisibleCellRect(cell.rect);
        if (visible.isEmpty())
            return;
        const QString fitted = grid_->TextForWidth(cell.text, visible.width());
        if (fitted != cell.text) {
            cell.text = fitted;
            cell.rect = visible;
        }
        const QWidget* widget = cell.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    }

  private:
    ReportGrid* grid_;
};

ReportGrid::ReportGrid(QWidget* parent) : QTableView(parent) {
    setModel(new ReportGridModel(this));
    setItemDelegate(new ReportCellDelegate(this));
    QFont cellFont = font();
    cellFont.setPixelSize(12);
    setFont(cellFont);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(duva::kReportRowHeight);
    horizontalHeader()->setMinimumSectionSize(kMinimumColumnWidth);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    SizeColumns();
    setMouseTracking(true);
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

QString ReportGrid::WidestNumberText() const {
    const QFontMetrics metrics = fontMetrics();
    QChar widest = QLatin1Char('0');
    for (char c = '1'; c <= '9'; ++c)
        if (metrics.horizontalAdvance(QLatin1Char(c)) > metrics.horizontalAdvance(widest))
            widest = QLatin1Char(c);
    const QString digit(widest);
    return QLatin1Char('-') + digit + QLatin1Char('.') + digit.repeated(14) + QLatin1String("E-") +
           digit.repeated(3);
}

int ReportGrid::ColumnWidthFor(const QString& text) const {
    // What the view's own cell drawing needs: the text and the style's
    // margins around it, and the grid line.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = text;
    const QSize cell = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this);
    return cell.width() + (showGrid() ? 1 : 0);
}

QString ReportGrid::FittedNumberText(const QString& text, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    static const QRegularExpression number(
        QStringLiteral("^([-+]?(?:\\d+\\.?\\d*|\\.\\d+))([eE][-+]?\\d+)?$"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return text;
    const QString ellipsis(QChar(0x2026));
    const QString mantissa = match.captured(1);
    const QString exponent = match.captured(2);
    for (qsizetype keep = mantissa.size() - 1; keep > 0; --keep) {
        QString head = mantissa.left(keep);
        if (head.endsWith(QLatin1Char('.')))
            head.chop(1);
        if (head.isEmpty() || head == QLatin1String("-") || head == QLatin1String("+"))
            break;
        const QString candidate = head + ellipsis + exponent;
        if (metrics.horizontalAdvance(candidate) <= width)
            return candidate;
    }
    return ellipsis;
}

QRect ReportGrid::VisibleCellRect(const QRect& cell) const {
    return cell.intersected(viewport()->rect());
}

QString ReportGrid::TextForWidth(const QString& text, int visible) const {
    // The style's margins around the text, as ColumnWidthFor counts them.
    const int margins =
        ColumnWidthFor(text) - (showGrid() ? 1 : 0) - fontMetrics().horizontalAdvance(text);
    return FittedNumberText(text, fontMetrics(), visible - margins);
}

QString ReportGrid::ShownText(int col, int row) const {
    const QModelIndex index = model()->index(row, col);
    if (!index.isValid())
        return {};
    const QString text = model()->data(index).toString();
    const QRect visible = VisibleCellRect(visualRect(index));
    if (visible.isEmpty())
        return {};
    return TextForWidth(text, visible.width());
}

void ReportGrid::SizeColumns() {
    const int numberWidth = ColumnWidthFor(WidestNumberText());
    for (int c = 0; c < duva::kReportColumns; ++c)
        setColumnWidth(c, std::max(duva::kReportColumnWidths[size_t(c)], numberWidth));
}

void ReportGrid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    // Style sheets set the font when the grid is polished, after it was built.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        SizeColumns();
}

int ReportGrid::ColumnEdgeAt(int x) const {
    for (int c = 0; c < duva::kReportColumns; ++c) {
        const int edge = columnViewportPosition(c) + columnWidth(c);
        if (std::abs(x - edge) <= kEdgeGrip)
            return c;
    }
    return -1;
}

void ReportGrid::mousePressEvent(QMouseEvent* event) {
    const int x = event->position().toPoint().x();
    const int column = event->button() == Qt::LeftButton ? ColumnEdgeAt(x) : -1;
    if (column < 0) {
        QTableView::mousePressEvent(event);
        return;
    }
    resizingColumn_ = column;
    resizeGrabOffset_ = columnViewportPosition(column) + columnWidth(column) - x;
    event->accept();
}

void ReportGrid::mouseMoveEvent(QMouseEvent* event) {
    const int x = event->position().toPoint().x();
    if (resizingColumn_ >= 0) {
        const int width = x + resizeGrabOffset_ - columnViewportPosition(resizingColumn_);
        setColumnWidth(resizingColumn_, std::max(kMinimumColumnWidth, width));
        event->accept();
        return;
    }
    if (event->buttons() == Qt::NoButton) {
        if (ColumnEdgeAt(x) >= 0)
            viewport()->setCursor(Qt::SplitHCursor);
        else
            viewport()->unsetCursor();
    }
    QTableView::mouseMoveEvent(event);
}

void ReportGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (resizingColumn_ >= 0 && event->button() == Qt::LeftButton) {
        resizingColumn_ = -1;
        event->accept();
        return;
    }
    QTableView::mouseReleaseEvent(event);
}

ReportGridModel* ReportGrid::GridModel() const {
    return static_cast<ReportGridModel*>(model());
}
