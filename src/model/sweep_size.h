// SPDX-License-Identifier: GPL-3.0-or-later
// How many points a sweep gives, and how many the window can keep.
//
// The walk (sweep_walk.h) computes a point at T = start, start + step, ...
// while T <= end, so a sweep has floor((end - start) / step) + 1 points.
//
// The window keeps every point of a run once (point_log.h) and shows it in
// the report table, the text buffer and the curves, which read that log;
// with the teaching aids and transport on, their curves add a few doubles a
// point. kWindowBytesPerPoint is what a point takes in the window, measured
// on a 10^6-point sweep with every aid on, rounded up; the window keeps at
// most kWindowSweepBytes of points, which makes kWindowPointLimit points.
#pragma once

#include "model/carrier_model.h"

#include <cstddef>

namespace duva {

inline constexpr std::size_t kWindowBytesPerPoint = 400;
inline constexpr std::size_t kWindowSweepBytes = std::size_t{4} << 30; // 4 GiB
inline constexpr double kWindowPointLimit = double(kWindowSweepBytes / kWindowBytesPerPoint);

// The number of points the walk gives for `sweep` (a double: it may be far
// beyond any integer type); 0 when start is above end. A step that does not
// move the start temperature at all gives 1: the walk stops after the first
// point and says why.
double SweepPointCount(const SweepRange& sweep);

} // namespace duva
