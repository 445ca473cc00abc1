// SPDX-License-Identifier: GPL-3.0-or-later
// How close a point of the sweep came to neutrality, and the finish that
// takes the machine-precision solve where the walk fell short.
//
// The walk (neutrality.h) stops when the larger of the two charge sums
// exceeds the smaller by less than one part in a million, or after its
// 3333rd pass. At low temperature the step of the last passes,
// (Eg / 2) / 3333, is a sizeable part of kT (about 0.06 kT for Ge at 20 K),
// so a walk that reaches its last pass can stand a few per cent from the
// root. Such a point is marked by its balance
//   balance = ((Nd+ + p) - (n + Na-)) / max(Nd+ + p, n + Na-)
// (0 when both sums are 0): it is unbalanced when |balance| > 1e-6.
#pragma once

#include "model/carrier_model.h"

#include <string>
#include <vector>

namespace duva {

inline constexpr double kBalanceTolerance = 1e-6;

// The balance of four densities; NaN when a sum is not finite.
double ChargeBalance(const ChargeDensities& c);

// |balance| > 1e-6, or a balance that is not a number.
bool IsUnbalanced(const PointResult& point);

// The point at the same temperature from SolveNeutralityExact under the
// run's statistics: its Fermi level, and n, p and the balance evaluated
// there with the model's densities. The walked point unchanged (and still
// marked) when the exact solve fails.
PointResult FinishExactly(const PointResult& walked, const RunParameters& run);

// The run's finish applied to a walked point: under WalkFinish::Exact an
// unbalanced point is finished exactly; otherwise the point as it is.
PointResult ApplyFinish(const PointResult& walked, const RunParameters& run);

// Collects, point by point in sweep order, the unbalanced points of a sweep
// (and the runs of consecutive ones) and the points finished exactly.
class BalanceMarks {
  public:
    struct Span {
        double low;  // K, first unbalanced temperature of the run
        double high; // K, last one
    };
    void Clear();
    void Add(const PointResult& point);
    int Unbalanced() const { return unbalanced_; }
    int Finished() const { return finished_; }
    const std::vector<Span>& Spans() const { return spans_; }
    // "12 点で電荷の釣り合いが 10^-6 に届いていません" and "3 点は探索を精密解で
    // 仕上げました", each when its count is not 0 (joined by "、"); empty
    // when both are 0.
    std::string StatusText() const;

  private:
    std::vector<Span> spans_;
    bool lastUnbalanced_ = false;
    int unbalanced_ = 0;
    int finished_ = 0;
};

} // namespace duva
