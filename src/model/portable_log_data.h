// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of log (portable_log.cpp), from musl's log_data.h (Arm's
// optimized routines; Copyright (c) 2018, Arm Limited; SPDX-License-Identifier:
// MIT), with the second table of the path without fused multiply-adds.
#pragma once

namespace duva::portable {

inline constexpr int kLogTableBits = 7;
inline constexpr int kLogPolyOrder = 6;
inline constexpr int kLogPoly1Order = 12;

struct LogData {
    double ln2hi;
    double ln2lo;
    double poly1[kLogPoly1Order - 1];
    double poly[kLogPolyOrder - 1]; // the first coefficient is 1
    struct {
        double invc, logc;
    } tab[1 << kLogTableBits];
    struct {
        double chi, clo;
    } tab2[1 << kLogTableBits];
};
extern const LogData kLogData;

} // namespace duva::portable
