// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/walk_balance.h"

#include "model/exact_neutrality.h"
#include "model/model_text.h"
#include "model/teaching_aids.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace duva {

// Scores how far a point's positive and negative charge differ, replaces a point the walk left
// short by an exact solve when the run asks for it, and tallies both kinds for a status line.
// IsUnbalanced is the one test shared by ApplyFinish and BalanceMarks::Add; it reads the stored
// balance, so that must be set first. Add knows only the call before it, so points must arrive in
// sweep order for the spans to be right.
double ChargeBalance(const ChargeDensities& c) {
    const double positive = c.ionisedDonors + c.holes;
    const double negative = c.electrons + c.ionisedAcceptors;
    if (!std::isfinite(positive) || !std::isfinite(negative))
        return std::numeric_limits<double>::quiet_NaN();
    const double larger = std::max(positive, negative);
    return larger == 0.0 ? 0.0 : (positive - negative) / larger;
}

bool IsUnbalanced(const PointResult& point) {
    // Written as a negated <= because every ordered comparison with NaN is false: a NaN balance
    // therefore counts as unbalanced.
    return !(std::fabs(point.balance) <= kBalanceTolerance);
}

PointResult FinishExactly(const PointResult& walked, const RunParameters& run) {
    try {
        const ExactPoint exact =
            SolveNeutralityExact(run.statistics, walked.temperature, run.material, run.doping);
        const BandState band = EvaluateBandState(walked.temperature, run.material);
        const ChargeDensities c =
            EvaluateChargesWith(run.statistics, exact.fermiLevel, band, run.doping);
        PointResult p = walked;
        p.electrons = c.electrons;
        p.holes = c.holes;
        p.fermiLevel = exact.fermiLevel;
        // Taken from the same densities as the stored n and p. The result is not tested again, so
        // a finished point can still count as unbalanced.
        p.balance = ChargeBalance(c);
        p.finishedExactly = true;
        return p;
    } catch (const std::domain_error&) {
    } catch (const ArithmeticError&) {
    }
    // Reached only after one of the two caught exceptions; other types pass on to the caller.
    return walked;
}

PointResult ApplyFinish(const PointResult& walked, const RunParameters& run) {
    if (run.finish == WalkFinish::Exact && IsUnbalanced(walked))
        return FinishExactly(walked, run);
    return walked;
}

void BalanceMarks::Clear() {
    *this = BalanceMarks();
}

void BalanceMarks::Add(const PointResult& point) {
    const bool unbalanced = IsUnbalanced(point);
    if (unbalanced) {
        ++unbalanced_;
        // Unbalanced points at 10 and 20 K, a balanced one at 30 K and an unbalanced one at 40 K
        // give the spans 10..20 and 40..40.
        if (!lastUnbalanced_)
            spans_.push_back({point.temperature, point.temperature});
        spans_.back().high = point.temperature;
    }
    lastUnbalanced_ = unbalanced;
    if (point.finishedExactly)
        ++finished_;
}

std::string BalanceMarks::StatusText() const {
    std::string text;
    // One point has its own text, so that a language with plurals can say
    // "1 point".
    if (unbalanced_ == 1)
        text = ModelText::Tr("1 点で電荷の釣り合いが 10^-6 に届いていません");
    else if (unbalanced_ > 0)
        text = ModelText::Fill(ModelText::Tr("%1 点で電荷の釣り合いが 10^-6 に届いていません"),
                               {std::to_string(unbalanced_)});
    if (finished_ > 0) {
        if (!text.empty())
            text += ModelText::Tr("、");
        text += finished_ == 1 ? ModelText::Tr("1 点は探索を精密解で仕上げました")
                               : ModelText::Fill(ModelText::Tr("%1 点は探索を精密解で仕上げました"),
                                                 {std::to_string(finished_)});
    }
    return text;
}

} // namespace duva
