// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/chart_enlargement.h"

#include "mainwindow/form1.h"
#include "worker/run_thread.h"

#include "platform/chart_widget.h"
#include "platform/report_grid.h"
#include "ui_form1.h"

#include <algorithm>

namespace {
// The outer size the form was drawn for exceeds its central area
// (763 x 441) by this much: frame, caption, menu bar and status bar.
constexpr QSize kDesignFrameDifference(8, 57);

constexpr int kNormalPagesLeft = 272;
constexpr int kNormalPagesWidth = 481;
// The normal pages' right margin in the window's outer width: 771 - 272 - 481.
constexpr int kNormalPagesRightMargin = 18;
// The outer size the form was drawn for.
constexpr QSize kDesignOuterSize(771, 498);
constexpr int kPagesWidthMargin = 10;
constexpr int kPagesHeightMargin = 80;
constexpr int kChartWidthMargin = 90;
constexpr int kChartHeightMargin = 25;
constexpr int kGridWidthMargin = 3;

// The normal pages' width in a window of outer size `outer`.
int NormalPagesWidth(QSize outer) {
    return std::max(kNormalPagesWidth, outer.width() - kNormalPagesLeft - kNormalPagesRightMargin);
}

// Button7's caption in either state.
QString EnlargeCaption() {
    return TForm1::tr("図を拡大");
}
QString RestoreCaption() {
    return TForm1::tr("標準に戻す");
}
} // namespace

// The window's outer size. Where the platform reports a frame (a window
// manager decorates the window), the frame's size. Without one (no window
// manager, or the offscreen platform) frame and window coincide and the
// outer size would be too small by the frame the layout was designed with;
// it is then the central area plus that design difference, so the central
// area relates to the page sizes as on the designed window.
QSize ChartEnlargement::OuterSize() const {
    const QSize frame = window_.frameGeometry().size();
    if (frame != window_.size())
        return frame;
    return window_.centralWidget()->size() + kDesignFrameDifference;
}

namespace {
// Charts and report grid for the page control's current size. The grid keeps
// the height of its page, which its anchor follows. A chart never reaches
// below its page, where its bottom-axis title would be cut off: the tab row of
// this style can be taller than the margin allows for, and Chart3 stands 8
// pixels down its page.
void SizeResultPages(Ui::TForm1& u) {
    const QSize pages = u.PageControl1->size();
    for (ChartWidget* chart : {u.Chart1, u.Chart2, u.Chart3}) {
        // The page's own height may not follow the page control yet; its
        // place in it (tab row above, frame at the side and below) does.
        const QPoint at = chart->parentWidget()->mapTo(u.PageControl1, QPoint(0, 0));
        const int onPage = pages.height() - at.y() - at.x() - chart->y();
        chart->resize(pages.width() - kChartWidthMargin,
                      std::min(pages.height() - kChartHeightMargin, onPage));
    }
    ReportGrid* grid = u.StringGrid1;
    grid->resize(pages.width() - kGridWidthMargin, grid->parentWidget()->height());
}
} // namespace

ChartEnlargement::ChartEnlargement(TForm1& window) : window_(window) {}

bool ChartEnlargement::Enlarged() const {
    return window_.Controls().Button7->text() == RestoreCaption();
}

void ChartEnlargement::Enlarge() {
    Ui::TForm1* ui = &window_.Controls();
    // The run buttons lie over the enlarged pages whenever a run shows one.
    for (QWidget* button : {ui->Button2, ui->Button3, ui->Button5}) {
        button->setVisible(false);
        button->raise();
    }
    LayOutEnlargedPages();
    ui->Panel2->setVisible(false);
    ui->PageControl2->setVisible(false);
    ui->Button7->setText(RestoreCaption());
}

void ChartEnlargement::LayOutEnlargedPages() {
    Ui::TForm1* ui = &window_.Controls();
    const QSize outer = OuterSize();
    QTabWidget* pages = ui->PageControl1;
    pages->setGeometry(0, pages->y(), outer.width() - kPagesWidthMargin,
                       outer.height() - kPagesHeightMargin);
    SizeResultPages(*ui);
}

// The pages follow the window at whatever size it is given later
// (maximised for a projector, say): enlarged, they fill it; normal, they
// grow to its right and bottom once it is larger than the form was drawn.
void ChartEnlargement::FollowWindow() {
    Ui::TForm1* ui = &window_.Controls();
    if (Enlarged()) {
        LayOutEnlargedPages();
        return;
    }
    const QSize outer = OuterSize();
    QTabWidget* pages = ui->PageControl1;
    const bool grown = outer.width() > kDesignOuterSize.width() ||
                       outer.height() > kDesignOuterSize.height() ||
                       pages->width() > kNormalPagesWidth ||
                       pages->height() > kDesignOuterSize.height() - kPagesHeightMargin;
    if (!grown)
        return;
    pages->setGeometry(kNormalPagesLeft, pages->y(), NormalPagesWidth(outer),
                       outer.height() - kPagesHeightMargin);
    SizeResultPages(*ui);
}

void ChartEnlargement::Restore() {
    Ui::TForm1* ui = &window_.Controls();
    const QSize outer = OuterSize();
    QWidget* const results[] = {ui->Chart1, ui->Chart2, ui->Chart3, ui->StringGrid1};
    for (QWidget* w : results)
        w->setVisible(false);

    // The run spot shows what the run allows: Run when no run is active,
    // else Pause or, while the run is held, Resume.
    const bool active = window_.RunActive();
    const bool held = active && window_.Worker()->Holds() > 0;
    ui->Button2->setVisible(!active);
    ui->Button3->setVisible(active && !held);
    ui->Button5->setVisible(held);

    QTabWidget* pages = ui->PageControl1;
    pages->setGeometry(kNormalPagesLeft, pages->y(), NormalPagesWidth(outer),
                       outer.height() - kPagesHeightMargin);
    ui->PageControl2->setVisible(true);
    window_.ApplyReferencePanelRule();
    SizeResultPages(*ui);
    for (QWidget* w : results)
        w->setVisible(true);
    ui->Button7->setText(EnlargeCaption());
}
