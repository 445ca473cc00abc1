// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/kept_runs.h"

#include "platform/chart_widget.h"

#include <algorithm>

// Keeps the run summaries in step with the curves the charts hold, so that each name handed to the
// charts belongs to its own run.
void KeptRuns::StartRun(bool keep, const RunSummary& latest) {
    bool kept = false;
    // KeepRun stands left of || so that every chart is asked, even after one has kept its curves.
    if (keep && HasPreviousRun())
        for (ChartWidget* chart : charts_)
            kept = chart->KeepRun(QString(), kMaxKeptRuns) || kept;
    // With nothing kept, the previous run's summary must go, or its name would fall to an older
    // kept run.
    if (!kept && !summaries_.empty())
        summaries_.erase(summaries_.begin());
    summaries_.insert(summaries_.begin(), latest);
    // With five runs kept before and after, the insert makes seven summaries; 1 + 5 leaves six,
    // dropping the oldest.
    summaries_.resize(std::min(summaries_.size(), std::size_t(1 + Count())));
    UpdateNames();
}

void KeptRuns::Cover() {
    for (ChartWidget* chart : charts_)
        chart->CoverKeptRuns();
}

void KeptRuns::Clear() {
    for (ChartWidget* chart : charts_)
        chart->ClearKeptRuns();
    if (summaries_.size() > 1)
        summaries_.resize(1);
    UpdateNames();
}

int KeptRuns::Count() const {
    // The first chart answers for all, so charts_ must not be empty.
    return charts_.front()->KeptRunCount();
}

void KeptRuns::UpdateNames() {
    const QStringList names = RunNames(summaries_);
    // value(0) gives an empty string when names is empty, as in a Clear before the first run.
    const QString latest = names.value(0);
    const QStringList kept = names.mid(1);
    for (ChartWidget* chart : charts_)
        chart->SetRunNames(latest, kept);
}
