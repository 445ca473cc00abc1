// SPDX-License-Identifier: GPL-3.0-or-later
// What the ported functions of portable_math.h share: musl's bit access and
// the results its helpers give for overflow, underflow and invalid
// arguments (the floating-point exceptions they raise are not looked at).
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace duva::portable::detail {

inline std::uint64_t asuint64(double f) {
    std::uint64_t i;
    std::memcpy(&i, &f, sizeof i);
    return i;
}

inline double asdouble(std::uint64_t i) {
    double f;
    std::memcpy(&f, &i, sizeof f);
    return f;
}

inline double MathOverflow(std::uint32_t sign) {
    const double huge = 0x1p769;
    return (sign ? -huge : huge) * huge;
}

inline double MathUnderflow(std::uint32_t sign) {
    const double tiny = 0x1p-767;
    return (sign ? -tiny : tiny) * tiny;
}

inline double MathInvalid(double x) {
    return (x - x) / (x - x);
}

inline double MathDivideByZero(std::uint32_t sign) {
    return (sign ? -1.0 : 1.0) / 0.0;
}

// x + y rounded to odd: the sum itself when exact, else whichever of the
// two doubles around it has an odd last bit. With s = x + y rounded to
// nearest and e = (x + y) - s exactly (Knuth's two-sum), s is moved one
// step toward e when e != 0 and s's last bit is even.
inline double AddRoundedToOdd(double x, double y) {
    const double s = x + y;
    const double yPart = s - x;
    const double e = (x - (s - yPart)) + (y - yPart);
    // Without branches: the step is 0, +1 (e on the side away from zero) or
    // -1 (toward zero) in s's bits.
    const std::uint64_t bits = asuint64(s);
    const std::uint64_t move = std::uint64_t(e != 0) & ~bits & 1;
    const std::uint64_t towardZero = (asuint64(e) ^ bits) >> 63;
    return asdouble(bits + move - 2 * (move & towardZero));
}

// a*b + c rounded once, every case:
//   p = RN(a*b), s = RN(p + c), e = (p + c) - s exactly (two-sum);
//   a*b + c = s + e + (a*b - p) with |a*b - p| <= 2^-53 |p|,
// so the result is s whenever |e| + 2^-53 |p| stays under half the gap
// between s and its neighbours (most calls: the product is small beside c)
// or the product is exact (the significands' bits add up to at most 53).
// Else Boldo and Melquiond's emulation (IEEE Trans. Computers 57, 2008):
//   a*b - p exactly by Dekker's product (Veltkamp's split at 2^27 + 1),
//   result = RN(s + RO(e + (a*b - p))),
// with RO rounding to odd. Exact while nothing overflows or underflows:
// taken for a, b in 2^[-960, 995), a*b in 2^[-900, 1000) and c = 0 or in
// 2^[-900, 1000) (by their exponents); std::fma elsewhere.
[[gnu::noinline]] inline double FmaCareful(double a, double b, double c) {
    const auto exponent = [](double x) { return int(asuint64(x) >> 52 & 0x7ff) - 1023; };
    const int ea = exponent(a), eb = exponent(b), ec = exponent(c);
    const auto within = [](int e, int low, int high) {
        return unsigned(e - low) < unsigned(high - low);
    };
    if (!within(ea, -960, 995) || !within(eb, -960, 995) || !within(ea + eb, -900, 1000) ||
        (c != 0 && !within(ec, -900, 1000))) {
        if (a == 0 || b == 0)
            return a * b + c; // an exact product: one rounding
        return std::fma(a, b, c);
    }
    const double p = a * b;
    const double s = p + c;
    const double pPart = s - c;
    const double e = (c - (s - pPart)) + (p - pPart);

    constexpr std::uint64_t kMantissa = (std::uint64_t(1) << 52) - 1;
    const std::uint64_t sBits = asuint64(s) & ~(std::uint64_t(1) << 63);
    const std::uint64_t sExponent = sBits >> 52;
    if (sExponent > 54) {
        // Half the gap to the nearer neighbour: half a unit in the last
        // place, a quarter below a power of two; a little less, for the
        // rounding of the sum compared with it.
        const std::uint64_t half = sExponent - ((sBits & kMantissa) == 0 ? 54 : 53);
        if (std::fabs(e) + std::fabs(p) * 0x1p-53 < asdouble(half << 52) * (1 - 0x1p-20))
            return s;
    }
    const auto bits = [](double x) {
        return 53 - std::countr_zero((asuint64(x) & kMantissa) | (std::uint64_t(1) << 52));
    };
    if (bits(a) + bits(b) <= 53)
        return s; // p is a*b itself

    constexpr double kSplit = 134217729.0; // 2^27 + 1
    double t = a * kSplit;
    const double ah = t - (t - a), al = a - ah;
    t = b * kSplit;
    const double bh = t - (t - b), bl = b - bh;
    const double pError = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
    return s + AddRoundedToOdd(e, pError);
}

// a*b + c rounded once, without a fused multiply-add instruction (the
// WebAssembly build has none, and the C library's fma in software is slow).
// With p = RN(a*b), s = RN(p + c) and e = (p + c) - s exactly (Knuth's
// two-sum), a*b + c = s + t with t = e + (a*b - p), |a*b - p| <= 2^-53 |p|
// (p normal). For b' = 2^-51 |p|, L = RN(e - b') <= t <= RN(e + b') = U,
// since |e| <= |p| keeps the roundings of e -+ b' under 2^-52 |p|; rounding
// to nearest is monotonic, so RN(s + L) = RN(s + U) = s gives
// RN(a*b + c) = s. That settles most calls in a few operations (the product
// small beside c, or not near a tie); a NaN, an infinity, a product under
// 2^-960 or a sum near a tie goes to FmaCareful.
inline double Fma(double a, double b, double c) {
    const double p = a * b;
    const double s = p + c;
    const double pPart = s - c;
    const double e = (c - (s - pPart)) + (p - pPart);
    const double bound = std::fabs(p) * 0x1p-51;
    if (bound >= 0x1p-1011 && s + (e + bound) == s && s + (e - bound) == s)
        return s;
    return FmaCareful(a, b, c);
}

// a*b + c rounded once (kFused: the fused multiply-add a compiler contracts
// it into where the processor has one, as glibc's build for such processors
// does) or twice, the product first (what every build computes otherwise).
template <bool kFused> inline double MulAdd(double a, double b, double c) {
    if constexpr (kFused)
        return Fma(a, b, c);
    else
        return a * b + c;
}

// musl's barrier that keeps the compiler from folding an operation whose
// floating-point exception matters; here an ordinary value.
inline double fp_barrier(double x) {
    volatile double y = x;
    return y;
}

} // namespace duva::portable::detail
