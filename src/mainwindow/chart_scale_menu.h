// SPDX-License-Identifier: GPL-3.0-or-later
// Chart size on screen, for a projector: three items at the end of a menu
// draw the charts' text, lines and tick marks one step larger or smaller, or
// at the normal size again. Only the drawing on screen changes.
#pragma once

#include <QObject>

#include <functional>
#include <vector>

class ChartWidget;
class QAction;
class QMenu;
class QWidget;

class ChartScaleMenu : public QObject {
    Q_OBJECT
  public:
    using ChartList = std::function<std::vector<ChartWidget*>()>;

    // Adds ZoomIn1, ZoomOut1 and ZoomReset1 to the end of `menu`, owned by
    // `window` (whose error display shows what a step throws), and draws
    // `charts` at the normal size.
    ChartScaleMenu(QWidget* window, QMenu* menu, ChartList charts);

    // One step larger or smaller (the step's item is greyed at either end),
    // or back to normal.
    void Larger();
    void Smaller();
    void Reset();
    // The scale the charts are drawn at now (1 is normal).
    double Scale() const;

  private:
    void SetScaleIndex(int index);

    ChartList charts_;
    int scaleIndex_ = 1;
    QAction* zoomIn_ = nullptr;
    QAction* zoomOut_ = nullptr;
};
