// SPDX-License-Identifier: GPL-3.0-or-later
// Chart size on screen, for a projector: Ctrl++ (also Ctrl+=) and Ctrl+-
// draw the result charts' text, lines and tick marks larger or smaller by
// steps, Ctrl+0 brings them back to normal. The items sit at the end of the
// オプション menu. Only the drawing on screen changes: figures, the saved text
// and the exports are the same at every size.
#include "mainwindow/chart_scale_menu.h"

#include "platform/chart_widget.h"
#include "platform/dialogs.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {
constexpr double kChartScales[] = {0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
constexpr int kNormalScaleIndex = 1;
constexpr int kScaleCount = int(std::size(kChartScales));
} // namespace

ChartScaleMenu::ChartScaleMenu(QWidget* window, QMenu* menu, ChartList charts)
    : charts_(std::move(charts)) {
    menu->addSeparator();
    auto add = [&](const char* name, const QString& text, const QList<QKeySequence>& keys,
                   void (ChartScaleMenu::*handler)()) {
        auto* action = new QAction(text, window);
        action->setObjectName(QLatin1String(name));
        action->setShortcuts(keys);
        menu->addAction(action);
        connect(action, &QAction::triggered, this,
                duva::ui::Guarded(window, [this, handler] { (this->*handler)(); }));
        return action;
    };
    zoomIn_ = add("ZoomIn1", tr("グラフの表示を大きく(&L)"),
                  {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                  &ChartScaleMenu::Larger);
    zoomOut_ = add("ZoomOut1", tr("グラフの表示を小さく(&S)"),
                   {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &ChartScaleMenu::Smaller);
    add("ZoomReset1", tr("グラフの表示を標準の大きさに(&0)"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
        &ChartScaleMenu::Reset);
    SetScaleIndex(kNormalScaleIndex);
}

double ChartScaleMenu::Scale() const {
    return kChartScales[scaleIndex_];
}

void ChartScaleMenu::SetScaleIndex(int index) {
    scaleIndex_ = std::clamp(index, 0, kScaleCount - 1);
    for (ChartWidget* chart : charts_())
        chart->SetDisplayScale(Scale());
    zoomIn_->setEnabled(scaleIndex_ < kScaleCount - 1);
    zoomOut_->setEnabled(scaleIndex_ > 0);
}

void ChartScaleMenu::Larger() {
    SetScaleIndex(scaleIndex_ + 1);
}

void ChartScaleMenu::Smaller() {
    SetScaleIndex(scaleIndex_ - 1);
}

void ChartScaleMenu::Reset() {
    SetScaleIndex(kNormalScaleIndex);
}
