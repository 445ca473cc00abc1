// SPDX-License-Identifier: GPL-3.0-or-later
// exp(x) written out once (see portable_math.h): musl's src/math/exp.c, which is
// Arm's optimized-routines code, as glibc carries it too; kFused takes the
// fused multiply-adds where glibc's build for processors with them
// contracts a product and a sum, and otherwise the path every build has:
//
// Copyright (c) 2018, Arm Limited.
// SPDX-License-Identifier: MIT
#include "model/portable_math.h"
#include "model/portable_math_detail.h"
#include "model/portable_pow_data.h"

#include <cmath>
#include <cstdint>

namespace duva::portable {

namespace {

using double_t = double;
using detail::asdouble;
using detail::asuint64;
using detail::fp_barrier;
using detail::MathDivideByZero;
using detail::MathInvalid;
using detail::MathOverflow;
using detail::MathUnderflow;
using detail::MulAdd;

#define N (1 << kExpTableBits)
#define InvLn2N kExpData.invln2N
#define NegLn2hiN kExpData.negln2hiN
#define NegLn2loN kExpData.negln2loN
#define Shift kExpData.shift
#define T kExpData.tab
#define C2 kExpData.poly[5 - kExpPolyOrder]
#define C3 kExpData.poly[6 - kExpPolyOrder]
#define C4 kExpData.poly[7 - kExpPolyOrder]
#define C5 kExpData.poly[8 - kExpPolyOrder]

/* Handle cases that may overflow or underflow when computing the result that
   is scale*(1+TMP) without intermediate rounding.  The bit representation of
   scale is in SBITS, however it has a computed exponent that may have
   overflown into the sign bit so that needs to be adjusted before using it as
   a double.  (int32_t)KI is the k used in the argument reduction and exponent
   adjustment of scale, positive k here means the result may overflow and
   negative k means the result may underflow.  */
template <bool kFused> double specialcase(double_t tmp, uint64_t sbits, uint64_t ki) {
    double_t scale, y;

    if ((ki & 0x80000000) == 0) {
        /* k > 0, the exponent of scale might have overflowed by <= 460.  */
        sbits -= 1009ull << 52;
        scale = asdouble(sbits);
        y = 0x1p1009 * MulAdd<kFused>(scale, tmp, scale);
        return (y);
    }
    /* k < 0, need special care in the subnormal range.  */
    sbits += 1022ull << 52;
    scale = asdouble(sbits);
    /* Not fused in either build: the product scale * tmp is shared with the
       sum in the block below, and glibc's compiler fuses a product only with
       sums in its own block.  */
    y = scale + scale * tmp;
    if (y < 1.0) {
        /* Round y to the right precision before scaling it into the subnormal
         range to avoid double rounding that can cause 0.5+E/2 ulp error where
         E is the worst-case ulp error outside the subnormal range.  So this
         is only useful if the goal is better than 1 ulp worst-case error.  */
        double_t hi, lo;
        lo = scale - y + scale * tmp;
        hi = 1.0 + y;
        lo = 1.0 - hi + y + lo;
        y = (hi + lo) - 1.0;
        /* Avoid -0.0 with downward rounding.  */
        if (true && y == 0.0)
            y = 0.0;
        /* The underflow exception needs to be signaled explicitly.  */
    }
    y = 0x1p-1022 * y;
    return (y);
}

/* InvLn2N * x + Shift rounded once (kFused) or twice. The sum's unit is 1
   (Shift = 1.5 * 2^52, |x| < 1024 so |InvLn2N * x| < 2^18), so
   e = (p + Shift) - s is p - (s - Shift) exactly, and the product's own
   rounding error stays under 2^-35: with |e| clear of a half by more, the
   once rounded sum is s too.  */
template <bool kFused> double ShiftedProduct(double x) {
    const double p = InvLn2N * x;
    const double s = p + Shift;
    if constexpr (kFused) {
        const double e = p - (s - Shift);
        if (!(std::fabs(e) < 0.5 - 0x1p-30))
            return detail::Fma(InvLn2N, x, Shift);
    }
    return s;
}

/* kd * NegLn2hiN + x: NegLn2hiN has 36 significant bits, and below
   |x| = 512 (abstop != 0) kd is an integer under 2^17 in magnitude, so the
   product is exact and rounding once or twice is the same.  */
template <bool kFused> double HiReduced(double kd, double x, uint32_t abstop) {
    if (kFused && abstop == 0)
        return detail::Fma(kd, NegLn2hiN, x);
    return kd * NegLn2hiN + x;
}

/* The fused path's last three multiply-adds and the polynomial's two,
   settled at the cost of the unfused ones most of the time. With the same r,
   the polynomial rounded twice (tmp) differs from the once rounded one by
   under 1.02 * 2^-52 (r2 + |tmp1| + |tmp|): the inner sums C2 + r*C3 and
   C4 + r*C5 by an ulp (2^-53, 2^-57), the products by their rounding, the
   two outer sums by an ulp each; d takes twice that. The once rounded
   scale + scale * tmp is then s = RN(p + scale), p = RN(scale * tmp),
   when s is kept at both ends of an interval holding the exact value (as in
   detail::Fma: e the sum's error, |e| <= |p|, and a bound for the product's
   error and scale times the polynomial's). False where it is not: the
   caller emulates every step then.  */
bool FusedEndSettled(double r, double r2, double tail, double scale, double& y) {
    const double tmp1 = r2 * (r * C3 + C2) + (tail + r);
    const double tmp = r2 * r2 * (r * C5 + C4) + tmp1;
    const double d = 0x1p-51 * (r2 + std::fabs(tmp1) + std::fabs(tmp));
    const double p = scale * tmp;
    const double s = p + scale;
    const double pPart = s - scale;
    const double e = (scale - (s - pPart)) + (p - pPart);
    const double bound = std::fabs(p) * 0x1p-51 + 2 * scale * d;
    y = s;
    return s + (e + bound) == s && s + (e - bound) == s;
}

/* Top 12 bits of a double (sign and exponent bits).  */
uint32_t top12(double x) {
    return asuint64(x) >> 52;
}

template <bool kFused> double ExpOf(double x) {
    uint32_t abstop;
    uint64_t ki, idx, top, sbits;
    double_t kd, r, r2, scale, tail, tmp;

    abstop = top12(x) & 0x7ff;
    if (abstop - top12(0x1p-54) >= top12(512.0) - top12(0x1p-54)) {
        if (abstop - top12(0x1p-54) >= 0x80000000)
            /* Avoid spurious underflow for tiny x.  */
            /* Note: 0 is common input.  */
            return true ? 1.0 + x : 1.0;
        if (abstop >= top12(1024.0)) {
            if (asuint64(x) == asuint64(-INFINITY))
                return 0.0;
            if (abstop >= top12(INFINITY))
                return 1.0 + x;
            if (asuint64(x) >> 63)
                return MathUnderflow(0);
            else
                return MathOverflow(0);
        }
        /* Large x is special cased below.  */
        abstop = 0;
    }

    /* exp(x) = 2^(k/N) * exp(r), with exp(r) in [2^(-1/2N),2^(1/2N)].  */
    /* x = ln2/N*k + r, with int k and r in [-ln2/2N, ln2/2N].  */
    /* z = InvLn2N * x, kd = z + Shift.  */
    /* z - kd is in [-1, 1] in non-nearest rounding modes.  */
    kd = ShiftedProduct<kFused>(x);
    ki = asuint64(kd);
    kd -= Shift;
    r = MulAdd<kFused>(kd, NegLn2loN, HiReduced<kFused>(kd, x, abstop));
    /* 2^(k/N) ~= scale * (1 + tail).  */
    idx = 2 * (ki % N);
    top = ki << (52 - kExpTableBits);
    tail = asdouble(T[idx]);
    /* This is only a valid scale when -1023*N < k < 1024*N.  */
    sbits = T[idx + 1] + top;
    /* exp(x) = 2^(k/N) * exp(r) ~= scale + scale * (tail + exp(r) - 1).  */
    /* Evaluation is optimized assuming superscalar pipelined execution.  */
    r2 = r * r;
    if (kFused && abstop != 0) {
        double y;
        if (FusedEndSettled(r, r2, tail, asdouble(sbits), y))
            return y;
    }
    /* Without fma the worst case error is 0.25/N ulp larger.  */
    /* Worst case error is less than 0.5+1.11/N+(abs poly error * 2^53) ulp.  */
    /* tmp = tail + r + r2 * (C2 + r * C3) + r2 * r2 * (C4 + r * C5).  */
    tmp = MulAdd<kFused>(r2, MulAdd<kFused>(r, C3, C2), tail + r);
    tmp = MulAdd<kFused>(r2 * r2, MulAdd<kFused>(r, C5, C4), tmp);
    if (abstop == 0)
        return specialcase<kFused>(tmp, sbits, ki);
    scale = asdouble(sbits);
    /* Note: tmp == 0 or |tmp| > 2^-200 and scale > 2^-739, so there
       is no spurious underflow here even without fma.  */
    return MulAdd<kFused>(scale, tmp, scale);
}

} // namespace

double Exp(double x) {
    return ExpOf<false>(x);
}

double ExpFused(double x) {
    return ExpOf<true>(x);
}

} // namespace duva::portable
