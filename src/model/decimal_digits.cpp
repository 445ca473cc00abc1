// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/decimal_digits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace duva {

namespace {

// The digits of a p-digit string with one more in the last place
// ("1299" -> "1300"); an overflow ("999" -> "1000") moves the exponent.
DecimalDigits NextUp(DecimalDigits d) {
    int i = int(d.digits.size()) - 1;
    while (i >= 0 && d.digits[std::size_t(i)] == '9')
        d.digits[std::size_t(i--)] = '0';
    if (i < 0) {
        d.digits.insert(d.digits.begin(), '1');
        d.digits.pop_back();
        ++d.exponent;
    } else {
        ++d.digits[std::size_t(i)];
    }
    return d;
}

// One less in the last place ("1300" -> "1299", "1000" -> "9999" one
// exponent lower); the digits must not be all zero.
DecimalDigits NextDown(DecimalDigits d) {
    int i = int(d.digits.size()) - 1;
    while (d.digits[std::size_t(i)] == '0')
        d.digits[std::size_t(i--)] = '9';
    --d.digits[std::size_t(i)];
    if (d.digits[0] == '0') {
        d.digits.erase(d.digits.begin());
        d.digits += '9';
        --d.exponent;
    }
    return d;
}

// The double nearest to the digits: "ddd" and an exponent, with no decimal
// separator for the locale to change.
double ValueOf(const DecimalDigits& d) {
    const std::string text = d.digits + "e" + std::to_string(d.exponent - int(d.digits.size()));
    return std::strtod(text.c_str(), nullptr);
}

// -1, 0, 1 as the exact value of `d` is below, at or above `value`, from
// the correctly rounded digits of `value` with two more places.
int CompareExact(const DecimalDigits& d, double value) {
    const DecimalDigits fine = RoundedDigits(value, int(d.digits.size()) + 2);
    if (fine.exponent != d.exponent)
        return fine.exponent < d.exponent ? 1 : -1;
    const int c = fine.digits.compare(0, d.digits.size(), d.digits);
    if (c != 0)
        return c < 0 ? 1 : -1;
    return fine.digits.find_first_not_of('0', d.digits.size()) == std::string::npos ? 0 : -1;
}

// `value` written fixed with the digits `d`; where that needs zeros after
// the digits, the value's exact integer digits instead (as many characters,
// nearer to the value).
std::string Fixed(const DecimalDigits& d, double value) {
    const int n = int(d.digits.size());
    if (d.exponent <= 0)
        return "0." + std::string(std::size_t(-d.exponent), '0') + d.digits;
    if (d.exponent > n) {
        char text[400];
        std::snprintf(text, sizeof text, "%.0f", value);
        return text;
    }
    if (d.exponent == n)
        return d.digits;
    return d.digits.substr(0, std::size_t(d.exponent)) + "." +
           d.digits.substr(std::size_t(d.exponent));
}

std::string Scientific(const DecimalDigits& d) {
    std::string s(1, d.digits[0]);
    if (d.digits.size() > 1)
        s += "." + d.digits.substr(1);
    const int e = d.exponent - 1;
    const std::string magnitude = std::to_string(std::abs(e));
    return s + (e < 0 ? "e-" : "e+") + (magnitude.size() < 2 ? "0" : "") + magnitude;
}

} // namespace

DecimalDigits RoundedDigits(double value, int count) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", count - 1, value);
    DecimalDigits d;
    const char* q = text;
    // The decimal separator is the locale's: only the digits are read.
    char digits[sizeof text];
    std::size_t n = 0;
    for (; *q && *q != 'e'; ++q)
        if (*q >= '0' && *q <= '9')
            digits[n++] = *q;
    d.digits.assign(digits, n);
    d.exponent = value == 0 ? 0 : std::atoi(q + 1) + 1;
    return d;
}

std::string ShortestRoundTrip(double value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    value = std::fabs(value);
    if (value == 0)
        return sign + "0";
    // A normal double is within 2^-53 of itself relative, about one unit of
    // the 16th significant digit: fewer digits read back only where the 17
    // digits continue with zeros or nines up to the 15th. Subnormal ones
    // have fewer bits and are tried at every length.
    const DecimalDigits all = RoundedDigits(value, 17);
    const bool normal = value >= std::numeric_limits<double>::min();
    DecimalDigits best = all;
    for (int count = 1; count < 17; ++count) {
        const std::string tail =
            all.digits.substr(std::size_t(count), std::size_t(std::max(15 - count, 0)));
        if (normal && tail.find_first_not_of('0') != std::string::npos &&
            tail.find_first_not_of('9') != std::string::npos)
            continue;
        // The nearest `count`-digit number, else its neighbour on the other
        // side of the value (the interval that reads back as the value is
        // wider above a power of two than below it).
        const DecimalDigits nearest = RoundedDigits(value, count);
        if (ValueOf(nearest) == value) {
            best = nearest;
            break;
        }
        const int side = CompareExact(nearest, value);
        const DecimalDigits other = side < 0 ? NextUp(nearest) : NextDown(nearest);
        if (side != 0 && ValueOf(other) == value) {
            best = other;
            break;
        }
    }
    while (best.digits.size() > 1 && best.digits.back() == '0')
        best.digits.pop_back();
    const std::string fixed = Fixed(best, value);
    const std::string scientific = Scientific(best);
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

} // namespace duva
