// SPDX-License-Identifier: GPL-3.0-or-later
// What the ported functions of portable_math.h share: musl's bit access and
// the results its helpers give for overflow, underflow and invalid
// arguments (the floating-point exceptions they raise are not looked at).
#pragma once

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

// a*b + c rounded once (kFused: the fused multiply-add a compiler contracts
// it into where the processor has one, as glibc's build for such processors
// does) or twice, the product first (what every build computes otherwise).
template <bool kFused> inline double MulAdd(double a, double b, double c) {
    if constexpr (kFused)
        return std::fma(a, b, c);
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
