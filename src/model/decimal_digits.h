// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal digits of a double, the same in every build: the C library's
// printf ("%.*e", exact and correctly rounded in glibc and in musl) gives
// them, where C++'s floating-point std::to_chars is not in every standard
// library (the WebAssembly build's libc++ has none).
#pragma once

#include <string>

namespace duva {

// value = 0.d1 d2 ... dn x 10^exponent, with d1 != 0 unless value is 0.
struct DecimalDigits {
    std::string digits; // d1 ... dn, trailing zeros kept
    int exponent = 0;
};

// `value` (finite, >= 0) correctly rounded to `count` (1..17) significant
// digits, ties to even.
DecimalDigits RoundedDigits(double value, int count);

// The shortest text that reads back as the same double, as std::to_chars
// writes it without a format: the fewest significant digits that round-trip
// (of two such, the nearer to the value), written fixed ("28.571428571428573",
// "0.001") or scientific ("1e+16", "1.5e-07", at least two exponent digits),
// whichever is shorter, fixed on a tie. `value` must be finite.
std::string ShortestRoundTrip(double value);

} // namespace duva
