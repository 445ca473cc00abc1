// SPDX-License-Identifier: GPL-3.0-or-later
// exp, log, cube root, log(1 + x) and pow(x, y) written out once, so that every build computes
// the transport quantities with the same operations: the C libraries'
// versions differ in the last bit (glibc's and musl's cbrt disagree for
// about half of all arguments), and the WebAssembly build's numbers must be
// the desktop's. The code is FreeBSD's msun (s_cbrt.c, s_log1p.c) as musl
// carries it, under the Sun notice in portable_math.cpp, and Arm's pow as
// musl carries it with its exp and log (portable_pow.cpp, portable_exp.cpp,
// portable_log.cpp, without fused multiply-adds, which
// glibc takes where the processor has them); compiled without
// contracting multiply-adds (src/model's -ffp-contract=off), it gives the
// same double in every build.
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

// The exponential and power of the carrier model itself (densities of
// states, Boltzmann factors, the Fermi-level search): the C library's on the
// desktop, whose results every saved file, export and report of the program
// has been made with and must keep; the written-out ones above in the
// WebAssembly build. The two agree to the last bit for all but a few
// arguments (glibc takes fused multiply-adds where the processor has them),
// so a rare point of the page can differ from the desktop's in its last
// digit.
#ifdef __EMSCRIPTEN__
inline double ModelExp(double x) {
    return Exp(x);
}
inline double ModelPow(double x, double y) {
    return Pow(x, y);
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
