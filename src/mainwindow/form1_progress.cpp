// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep's progress in the status bar: a bar from the start temperature to
// the end temperature and the temperature reached, shown while a sweep runs
// and removed however it ends; "一時停止中" before them while the run is
// held. The status panel's text is not touched.
#include "mainwindow/form1.h"

#include "ui_form1.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kProgressSteps = 1000;
constexpr int kProgressWidth = 140;
} // namespace

void TForm1::ShowSweepProgress(double temperature) {
    if (!progressBar_) {
        progressBar_ = new QProgressBar(ui->StatusBar1);
        progressBar_->setObjectName(QStringLiteral("SweepProgress1"));
        progressBar_->setRange(0, kProgressSteps);
        progressBar_->setMaximumWidth(kProgressWidth);
        progressBar_->setTextVisible(false);
        pausedLabel_ = new QLabel(QStringLiteral("一時停止中"), ui->StatusBar1);
        pausedLabel_->setObjectName(QStringLiteral("SweepPaused1"));
        pausedLabel_->setVisible(false);
        ui->StatusBar1->addPermanentWidget(pausedLabel_);
        progressLabel_ = new QLabel(ui->StatusBar1);
        progressLabel_->setObjectName(QStringLiteral("SweepTemperature1"));
        ui->StatusBar1->addPermanentWidget(progressLabel_);
        ui->StatusBar1->addPermanentWidget(progressBar_);
    }
    const double start = workerParameters_.sweep.startTemperature;
    const double end = workerParameters_.sweep.endTemperature;
    double fraction = end != start ? (temperature - start) / (end - start) : 1.0;
    if (!std::isfinite(fraction))
        fraction = 0;
    progressBar_->setValue(int(std::lround(std::clamp(fraction, 0.0, 1.0) * kProgressSteps)));
    progressLabel_->setText(QStringLiteral("%1 K").arg(temperature, 0, 'f', 1));
    progressBar_->setVisible(true);
    progressLabel_->setVisible(true);
}

void TForm1::EndSweepProgress() {
    ShowPaused(false);
    if (!progressBar_)
        return;
    progressBar_->setVisible(false);
    progressLabel_->setVisible(false);
}

// Made with the progress, which every run shows from its start.
void TForm1::ShowPaused(bool paused) {
    if (pausedLabel_)
        pausedLabel_->setVisible(paused);
}
