// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of pow (portable_pow.cpp), from musl's pow_data.h and
// exp_data.h (Arm's optimized routines; Copyright (c) 2018, Arm Limited;
// SPDX-License-Identifier: MIT). The members are in the order the tables
// give them.
#pragma once

#include <cstdint>

namespace duva::portable {

inline constexpr int kPowLogTableBits = 7;
inline constexpr int kPowLogPolyOrder = 8;
inline constexpr int kExpTableBits = 7;
inline constexpr int kExpPolyOrder = 5;
inline constexpr int kExp2PolyOrder = 5;

struct PowLogData {
    double ln2hi;
    double ln2lo;
    double poly[kPowLogPolyOrder - 1]; // the first coefficient is 1
    // pad is unused, but allows slightly faster indexing
    struct {
        double invc, pad, logc, logctail;
    } tab[1 << kPowLogTableBits];
};
extern const PowLogData kPowLogData;

struct ExpData {
    double invln2N;
    double negln2hiN;
    double negln2loN;
    double shift;
    double poly[4]; // the last four coefficients
    double exp2_shift;
    double exp2_poly[kExp2PolyOrder];
    std::uint64_t tab[2 * (1 << kExpTableBits)];
};
extern const ExpData kExpData;

} // namespace duva::portable
