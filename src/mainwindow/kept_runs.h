// SPDX-License-Identifier: GPL-3.0-or-later
// Runs kept side by side on the charts: each new run may keep the curves of
// the run before it (at most kMaxKeptRuns, the oldest dropped first); the
// latest and the kept runs are named by what differs between them.
#pragma once

#include "mainwindow/run_names.h"

#include <vector>

class ChartWidget;

class KeptRuns {
  public:
    static constexpr int kMaxKeptRuns = 5;

    explicit KeptRuns(std::vector<ChartWidget*> charts) : charts_(std::move(charts)) {}

    // A run has been named before (there is a previous run to keep).
    bool HasPreviousRun() const { return !summaries_.empty(); }
    // At the start of a run, before the curves are emptied: keeps the
    // previous run's curves when `keep`, and names the new run `latest`.
    void StartRun(bool keep, const RunSummary& latest);
    // Widens the charts' axes over the kept runs.
    void Cover();
    // Drops every kept run.
    void Clear();
    int Count() const;

  private:
    void UpdateNames();
    std::vector<ChartWidget*> charts_;
    // The latest run, then the kept ones, newest first.
    std::vector<RunSummary> summaries_;
};
