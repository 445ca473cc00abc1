// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/sweep_progress.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kProgressSteps = 1000;
constexpr int kProgressWidth = 140;
} // namespace

void SweepProgress::Show(double start, double end, double temperature) {
    if (!bar_) {
        bar_ = new QProgressBar(statusBar_);
        bar_->setObjectName(QStringLiteral("SweepProgress1"));
        bar_->setRange(0, kProgressSteps);
        bar_->setMaximumWidth(kProgressWidth);
        bar_->setTextVisible(false);
        paused_ = new QLabel(tr("一時停止中"), statusBar_);
        paused_->setObjectName(QStringLiteral("SweepPaused1"));
        paused_->setVisible(false);
        statusBar_->addPermanentWidget(paused_);
        temperature_ = new QLabel(statusBar_);
        temperature_->setObjectName(QStringLiteral("SweepTemperature1"));
        statusBar_->addPermanentWidget(temperature_);
        statusBar_->addPermanentWidget(bar_);
    }
    double fraction = end != start ? (temperature - start) / (end - start) : 1.0;
    if (!std::isfinite(fraction))
        fraction = 0;
    bar_->setValue(int(std::lround(std::clamp(fraction, 0.0, 1.0) * kProgressSteps)));
    temperature_->setText(QStringLiteral("%1 K").arg(temperature, 0, 'f', 1));
    bar_->setVisible(true);
    temperature_->setVisible(true);
}

void SweepProgress::End() {
    ShowPaused(false);
    if (!bar_)
        return;
    bar_->setVisible(false);
    temperature_->setVisible(false);
}

// Made with the progress, which every run shows from its start.
void SweepProgress::ShowPaused(bool paused) {
    if (paused_)
        paused_->setVisible(paused);
}
