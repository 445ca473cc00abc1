// SPDX-License-Identifier: GPL-3.0-or-later
// Chart size on screen, for a projector: Ctrl++ (also Ctrl+=) and Ctrl+-
// draw the three charts' text, lines and tick marks larger or smaller by
// steps, Ctrl+0 brings them back to normal. The items sit at the end of the
// オプション menu. Only the drawing on screen changes: figures, the saved text
// and the exports are the same at every size.
#include "mainwindow/form1.h"

#include "platform/chart_widget.h"
#include "platform/dialogs.h"
#include "ui_form1.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <iterator>

namespace {
constexpr double kChartScales[] = {0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
constexpr int kNormalScaleIndex = 1;
constexpr int kScaleCount = int(std::size(kChartScales));
} // namespace

void TForm1::SetupChartZoom() {
    QMenu* menu = ui->Option1;
    menu->addSeparator();
    auto add = [&](const char* name, const QString& text, const QList<QKeySequence>& keys,
                   void (TForm1::*handler)()) {
        auto* action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        action->setShortcuts(keys);
        menu->addAction(action);
        duva::ui::ConnectGuarded(action, &QAction::triggered, this, handler);
        return action;
    };
    zoomIn_ = add("ZoomIn1", tr("グラフの表示を大きく(&L)"),
                  {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                  &TForm1::ZoomIn1Click);
    zoomOut_ = add("ZoomOut1", tr("グラフの表示を小さく(&S)"),
                   {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &TForm1::ZoomOut1Click);
    add("ZoomReset1", tr("グラフの表示を標準の大きさに(&0)"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
        &TForm1::ZoomReset1Click);
    SetChartScaleIndex(kNormalScaleIndex);
}

double TForm1::ChartScale() const {
    return kChartScales[chartScaleIndex_];
}

void TForm1::SetChartScaleIndex(int index) {
    chartScaleIndex_ = std::clamp(index, 0, kScaleCount - 1);
    for (ChartWidget* chart : KeptRunCharts())
        chart->SetDisplayScale(ChartScale());
    zoomIn_->setEnabled(chartScaleIndex_ < kScaleCount - 1);
    zoomOut_->setEnabled(chartScaleIndex_ > 0);
}

void TForm1::ZoomIn1Click() {
    SetChartScaleIndex(chartScaleIndex_ + 1);
}

void TForm1::ZoomOut1Click() {
    SetChartScaleIndex(chartScaleIndex_ - 1);
}

void TForm1::ZoomReset1Click() {
    SetChartScaleIndex(kNormalScaleIndex);
}
