// SPDX-License-Identifier: GPL-3.0-or-later
// exp, log, cube root, log(1 + x) and pow(x, y) written out once, so that every build computes
// the transport quantities with the same operations: the C libraries'
// versions differ in the last bit (glibc's and musl's cbrt disagree for
// about half of all arguments), and the WebAssembly build's numbers must be
// the desktop's. The code is FreeBSD's msun (s_cbrt.c, s_log1p.c) as musl
// carries it, under the Sun notice in portable_math.cpp, and Arm's pow as
// musl carries it with its exp and log (portable_pow.cpp, portable_exp.cpp,
// portable_log.cpp); compiled without contracting multiply-adds
// (src/model's -ffp-contract=off), it gives the same double in every build.
// Exp and Pow take the path without fused multiply-adds; ExpFused and
// PowFused take glibc's for processors with them (x86-64 with FMA and AVX2):
// the same algorithm with the products and sums its build contracts fused,
// which gives glibc's double there.
#pragma once

#include <cmath>

namespace duva::portable {

// cbrt(x), error < 0.667 ulp.
double Cbrt(double x);

// log(1 + x), error < 1 ulp; -inf at -1, NaN below.
double Log1p(double x);

// e^x and the natural logarithm, error < 0.52 ulp; the special cases of
// C's exp and log.
double Exp(double x);
double Log(double x);

// x^y, error < 0.52 ulp; the special cases of C's pow.
double Pow(double x, double y);

// e^x and x^y as glibc 2.36 computes them on processors with fused
// multiply-adds, bit for bit.
double ExpFused(double x);
double PowFused(double x, double y);

// The exponential and power of the carrier model itself (densities of
// states, Boltzmann factors, the Fermi-level search): the C library's on the
// desktop, whose results every saved file, export and report of the program
// has been made with and must keep; in the WebAssembly build the written-out
// ones that give glibc's results on processors with fused multiply-adds (on
// an x86-64 processor without FMA and AVX2 glibc takes its other code, whose
// results differ from these in the last bit for a few arguments in 10^4).
#ifdef __EMSCRIPTEN__
inline double ModelExp(double x) {
    return ExpFused(x);
}
inline double ModelPow(double x, double y) {
    return PowFused(x, y);
}
#else
inline double ModelExp(double x) {
    return std::exp(x);
}
inline double ModelPow(double x, double y) {
    return std::pow(x, y);
}
#endif

} // namespace duva::portable
