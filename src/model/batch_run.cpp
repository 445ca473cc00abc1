// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/batch_run.h"

#include "model/impurity_degeneracy.h"
#include "model/numtext.h"
#include "model/report_layout.h"
#include "model/run_checks.h"
#include "model/sweep_walk.h"
#include "model/text_result.h"

namespace duva {

BatchRunResult CheckBatchRun(FieldTexts& texts, RunParameters& parameters) {
    BatchRunResult r;
    FillBlankDopants(texts);
    const RunCheckResult checks = CheckRunInputs(texts, RunParameters{});
    if (checks.outcome == RunCheckResult::Outcome::Refused) {
        r.outcome = BatchRunResult::Outcome::Refused;
        r.message = checks.message;
        return r;
    }
    if (checks.outcome == RunCheckResult::Outcome::NotANumber) {
        r.outcome = BatchRunResult::Outcome::NotANumber;
        r.message = checks.message;
        return r;
    }
    try {
        // The report header converts every field once more (the material
        // index for the first time).
        for (int row = 0; row < static_cast<int>(kFieldCount); ++row)
            (void)ReportHeaderNumber(texts, row);
    } catch (const ParseError& e) {
        r.outcome = BatchRunResult::Outcome::NotANumber;
        r.message = e.what();
        return r;
    }
    parameters = checks.parameters;
    return r;
}

BatchRunResult RunSweepStreaming(FieldTexts texts, NeutralityState& endpointState,
                                 const BatchRunSink& sink, Statistics statistics, WalkFinish finish,
                                 const DegeneracyFactors& degeneracy) {
    RunParameters params;
    BatchRunResult r = CheckBatchRun(texts, params);
    if (r.outcome != BatchRunResult::Outcome::Finished)
        return r;
    params.statistics = statistics;
    params.finish = finish;
    params.doping.degeneracy = degeneracy;
    if (sink.start)
        sink.start(texts);
    double searching = params.sweep.startTemperature;
    try {
        (void)SolveEndpoints(params, endpointState, &searching);
    } catch (const ArithmeticError& e) {
        r.outcome = BatchRunResult::Outcome::ArithmeticFailure;
        r.message = e.what();
        r.temperature = searching;
        return r;
    }
    SweepWalk walk(params);
    try {
        while (auto p = walk.Next()) {
            if (sink.point)
                sink.point(*p);
            ++r.points;
        }
    } catch (const SweepError& e) {
        r.outcome = BatchRunResult::Outcome::ArithmeticFailure;
        r.message = e.what();
        r.temperature = e.Temperature();
        r.duringSweep = true;
        return r;
    }
    return r;
}

BatchRunResult RunSweepToText(FieldTexts texts, NeutralityState& endpointState,
                              Statistics statistics, WalkFinish finish,
                              const DegeneracyFactors& degeneracy) {
    std::vector<std::string> lines;
    BatchRunSink sink;
    sink.start = [&](const FieldTexts& t) {
        lines = TextResultHeader(t);
        if (std::string line = StatisticsLine(statistics); !line.empty())
            lines.push_back(std::move(line));
        if (std::string line = DegeneracyLine(degeneracy); !line.empty())
            lines.push_back(std::move(line));
    };
    sink.point = [&](const PointResult& p) { lines.push_back(TextResultPointLine(p)); };
    BatchRunResult r =
        RunSweepStreaming(std::move(texts), endpointState, sink, statistics, finish, degeneracy);
    r.lines = std::move(lines);
    return r;
}

} // namespace duva
