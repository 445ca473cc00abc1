#include "batch_run.h"

#include "numtext.h"
#include "report_layout.h"
#include "run_checks.h"
#include "sweep_walk.h"
#include "text_result.h"

namespace duva {

BatchRunResult RunSweepToText(FieldTexts texts, NeutralityState& endpointState,
                              Statistics statistics) {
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
    r.lines = TextResultHeader(texts);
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
    if (const std::string line = StatisticsLine(statistics); !line.empty())
        r.lines.push_back(line);
    RunParameters params = checks.parameters;
    params.statistics = statistics;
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
        while (auto p = walk.next()) {
            r.lines.push_back(TextResultPointLine(*p));
            ++r.points;
        }
    } catch (const SweepError& e) {
        r.outcome = BatchRunResult::Outcome::ArithmeticFailure;
        r.message = e.what();
        r.temperature = e.temperature();
        r.duringSweep = true;
        return r;
    }
    return r;
}

} // namespace duva
