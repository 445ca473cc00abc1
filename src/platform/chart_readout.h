// SPDX-License-Identifier: GPL-3.0-or-later
// What the chart shows while the pointer rests over it: the readout box and
// a marker on each curve's point. Used inside the chart only.
#pragma once

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

namespace chart_internal {

// Drawn over the plot: the readout box and a marker on each curve's point.
// It takes no mouse input and is not part of any figure.
class ReadoutOverlay : public QWidget {
  public:
    explicit ReadoutOverlay(QWidget* parent);
    void Show(QPoint pointer, const QString& text, std::vector<std::pair<QPointF, QColor>> marks);
    void Clear();

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QPoint pointer_;
    QString text_;
    std::vector<std::pair<QPointF, QColor>> marks_;
};

} // namespace chart_internal
