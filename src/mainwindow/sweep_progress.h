// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep's progress in the status bar: a bar from the start temperature to
// the end temperature and the temperature reached, shown while a sweep runs
// and removed however it ends; "一時停止中" before them while the run is
// held. The status bar's other panels are not touched.
#pragma once

#include <QCoreApplication>

class QLabel;
class QProgressBar;
class QStatusBar;

class SweepProgress {
    Q_DECLARE_TR_FUNCTIONS(SweepProgress)

  public:
    explicit SweepProgress(QStatusBar* statusBar) : statusBar_(statusBar) {}

    // Shows the sweep from `start` to `end` at `temperature` (K).
    void Show(double start, double end, double temperature);
    // Removes the progress (and the pause) at the end of a sweep.
    void End();
    // "一時停止中" beside the progress while the run is held.
    void ShowPaused(bool paused);

  private:
    QStatusBar* statusBar_;
    QProgressBar* bar_ = nullptr;
    QLabel* temperature_ = nullptr;
    QLabel* paused_ = nullptr;
};
