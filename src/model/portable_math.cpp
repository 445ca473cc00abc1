// SPDX-License-Identifier: GPL-3.0-or-later
// Origin: FreeBSD /usr/src/lib/msun/src/s_cbrt.c and s_log1p.c, as musl's
// src/math carries them:
//
// ====================================================
// Copyright (C) 1993 by Sun Microsystems, Inc. All rights reserved.
//
// Developed at SunPro, a Sun Microsystems, Inc. business.
// Permission to use, copy, modify, and distribute this
// software is freely granted, provided that this notice
// is preserved.
// ====================================================
//
// cbrt optimized by Bruce D. Evans.
#include "model/portable_math.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace duva::portable {

namespace {

std::uint64_t Bits(double x) {
    std::uint64_t i;
    std::memcpy(&i, &x, sizeof i);
    return i;
}

double FromBits(std::uint64_t i) {
    double x;
    std::memcpy(&x, &i, sizeof x);
    return x;
}

} // namespace

// Rough cbrt to 5 bits from the exponent, a polynomial to 23 bits, then one
// Newton step to 53 bits.
double Cbrt(double x) {
    constexpr std::uint32_t B1 = 715094163; // (1023-1023/3-0.03306235651)*2**20
    constexpr std::uint32_t B2 = 696219795; // (1023-1023/3-54/3-0.03306235651)*2**20
    // |1/cbrt(x) - p(x)| < 2**-23.5 (~[-7.93e-8, 7.929e-8]).
    constexpr double P0 = 1.87595182427177009643;
    constexpr double P1 = -1.88497979543377169875;
    constexpr double P2 = 1.621429720105354466140;
    constexpr double P3 = -0.758397934778766047437;
    constexpr double P4 = 0.145996192886612446982;

    std::uint64_t u = Bits(x);
    std::uint32_t hx = std::uint32_t(u >> 32) & 0x7fffffff;
    if (hx >= 0x7ff00000) // NaN and INF are themselves
        return x + x;
    if (hx < 0x00100000) { // zero or subnormal
        u = Bits(x * 0x1p54);
        hx = std::uint32_t(u >> 32) & 0x7fffffff;
        if (hx == 0)
            return x;
        hx = hx / 3 + B2;
    } else {
        hx = hx / 3 + B1;
    }
    u &= 1ULL << 63;
    u |= std::uint64_t(hx) << 32;
    double t = FromBits(u);

    double r = (t * t) * (t / x);
    t = t * ((P0 + r * (P1 + r * P2)) + ((r * r) * r) * (P3 + r * P4));

    // Round t away from zero to 23 bits.
    u = (Bits(t) + 0x80000000) & 0xffffffffc0000000ULL;
    t = FromBits(u);

    const double s = t * t; // exact
    r = x / s;
    const double w = t + t; // exact
    r = (r - t) / (w + r);
    return t + t * r;
}

// 1+x = 2^k (1+f) with sqrt(2)/2 < 1+f < sqrt(2), a correction c/u for the
// rounding of u = 1+x, then log(1+f) as in log(): s = f/(2+f),
// log(1+f) = f - f*f/2 + s*(f*f/2 + R(s*s)).
double Log1p(double x) {
    constexpr double ln2_hi = 6.93147180369123816490e-01;
    constexpr double ln2_lo = 1.90821492927058770002e-10;
    constexpr double Lg1 = 6.666666666666735130e-01;
    constexpr double Lg2 = 3.999999999940941908e-01;
    constexpr double Lg3 = 2.857142874366239149e-01;
    constexpr double Lg4 = 2.222219843214978396e-01;
    constexpr double Lg5 = 1.818357216161805012e-01;
    constexpr double Lg6 = 1.531383769920937332e-01;
    constexpr double Lg7 = 1.479819860511658591e-01;

    const std::uint32_t hx = std::uint32_t(Bits(x) >> 32);
    int k = 1;
    double c = 0, f = 0;
    if (hx < 0x3fda827a || hx >> 31) { // 1+x < sqrt(2)+
        if (hx >= 0xbff00000) {        // x <= -1.0
            if (x == -1)
                return -std::numeric_limits<double>::infinity();
            return std::numeric_limits<double>::quiet_NaN();
        }
        if (hx << 1 < 0x3ca00000u << 1) // |x| < 2**-53
            return x;
        if (hx <= 0xbfd2bec4) { // sqrt(2)/2- <= 1+x < sqrt(2)+
            k = 0;
            c = 0;
            f = x;
        }
    } else if (hx >= 0x7ff00000) {
        return x;
    }
    if (k) {
        std::uint64_t u = Bits(1 + x);
        std::uint32_t hu = std::uint32_t(u >> 32);
        hu += 0x3ff00000 - 0x3fe6a09e;
        k = int(hu >> 20) - 0x3ff;
        const double uf = FromBits(u);
        // The correction term ~ log(1+x) - log(u), without underflow in c/u.
        if (k < 54) {
            c = k >= 2 ? 1 - (uf - x) : x - (uf - 1);
            c /= uf;
        } else {
            c = 0;
        }
        hu = (hu & 0x000fffff) + 0x3fe6a09e;
        u = std::uint64_t(hu) << 32 | (u & 0xffffffff);
        f = FromBits(u) - 1;
    }
    const double hfsq = 0.5 * f * f;
    const double s = f / (2.0 + f);
    const double z = s * s;
    const double w = z * z;
    const double t1 = w * (Lg2 + w * (Lg4 + w * Lg6));
    const double t2 = z * (Lg1 + w * (Lg3 + w * (Lg5 + w * Lg7)));
    const double R = t2 + t1;
    const double dk = k;
    return s * (hfsq + R) + (dk * ln2_lo + c) - hfsq + f + dk * ln2_hi;
}

} // namespace duva::portable
