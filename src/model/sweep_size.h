// SPDX-License-Identifier: GPL-3.0-or-later
// How many points a sweep gives, and how many the window can keep.
//
// The walk (sweep_walk.h) computes a point at T = start, start + step, ...
// while T <= end, so a sweep has floor((end - start) / step) + 1 points.
//
// The window keeps every point of a run once (point_log.h) and shows it in
// the report table, the text buffer and the curves, which read that log;
// the teaching aids and transport add curves of their own. A 10^6-point
// sweep with the band edges and ni shown takes 120 bytes a point;
// kWindowBytesPerPoint allows for the transport curves as well. The window
// keeps at most kWindowSweepBytes of points: kWindowPointLimit points,
// about 10^7.
#pragma once

#include "model/carrier_model.h"

#include <cstddef>

namespace duva {

inline constexpr std::size_t kWindowBytesPerPoint = 200;
inline constexpr std::size_t kWindowSweepBytes = std::size_t{2} << 30; // 2 GiB
inline constexpr double kWindowPointLimit = double(kWindowSweepBytes / kWindowBytesPerPoint);

// The number of points the walk gives for `sweep` (a double: it may be far
// beyond any integer type); 0 when start is above end. A step that does not
// move the start temperature at all gives 1: the walk stops after the first
// point and says why.
double SweepPointCount(const SweepRange& sweep);

} // namespace duva
