// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/numtext.h"
#include "model/decimal_digits.h"
#include "model/model_text.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <string>
#include <string_view>

namespace duva {

std::string FormatGeneral(double value) {
    if (value == 0.0)
        return "0";
    if (std::isnan(value))
        return "NAN";
    std::string out;
    if (value < 0) {
        out = "-";
        value = -value;
    }
    if (std::isinf(value))
        return out + "INF";

    // 15 significant digits, correctly rounded.
    const DecimalDigits rounded = RoundedDigits(value, 15);
    const char* digits = rounded.digits.data();
    int m = int(rounded.digits.size());
    while (m > 1 && digits[m - 1] == '0')
        --m;
    const int e = rounded.exponent; // value = 0.d1d2...dm x 10^e

    if (e >= -3 && e <= 15) {
        if (e <= 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-e), '0');
            out.append(digits, static_cast<std::size_t>(m));
        } else {
            out.append(digits, static_cast<std::size_t>(std::min(m, e)));
            if (e > m)
                out.append(static_cast<std::size_t>(e - m), '0');
            if (m > e) {
                out += '.';
                out.append(digits + e, static_cast<std::size_t>(m - e));
            }
        }
    } else {
        out += digits[0];
        if (m > 1) {
            out += '.';
            out.append(digits + 1, static_cast<std::size_t>(m - 1));
        }
        out += 'E';
        out += std::to_string(e - 1);
    }
    return out;
}

ParseError::ParseError(std::string text)
    : std::runtime_error(
          ModelText::Fill(ModelText::Tr("'%1' は浮動小数点数ではありません"), {text})),
      text_(std::move(text)) {}

namespace {
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
    return c == ' ';
}

// FormatGeneral writes the largest double, 1.7976931348623157E308, as
// "1.79769313486232E308", which lies past it by more than half a unit in the
// last place. Texts up to that one (in magnitude) read as the largest double,
// so every number the program writes reads back.
constexpr std::string_view kLargestFormattedDigits = "179769313486232";
constexpr long kLargestFormattedExponent = 308; // of the first digit

// `clean` is "[-]digits[.digits][e[+|-]digits]" with at least one digit
// before the exponent. True when its magnitude is at most 1.79769313486232E308.
bool AtMostLargestFormatted(std::string_view clean) {
    if (!clean.empty() && clean.front() == '-')
        clean.remove_prefix(1);
    const std::size_t expAt = clean.find('e');
    const std::string_view mantissa = clean.substr(0, expAt);
    long exponent = 0;
    if (expAt != std::string_view::npos) {
        std::string_view e = clean.substr(expAt + 1);
        bool negative = false;
        if (!e.empty() && (e.front() == '+' || e.front() == '-')) {
            negative = e.front() == '-';
            e.remove_prefix(1);
        }
        while (e.size() > 1 && e.front() == '0')
            e.remove_prefix(1);
        if (e.size() > 6)
            return negative; // far below or far above the largest double
        for (char c : e)
            exponent = exponent * 10 + (c - '0');
        if (negative)
            exponent = -exponent;
    }
    // The significant digits, and the decimal exponent of the first one.
    std::string digits;
    long intDigits = 0;
    bool point = false;
    for (char c : mantissa) {
        if (c == '.') {
            point = true;
            continue;
        }
        if (digits.empty() && c == '0') {
            if (point)
                --intDigits;
            continue;
        }
        digits += c;
        if (!point)
            ++intDigits;
    }
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (digits.empty())
        return true; // zero
    // Significant digits stripped of trailing zeros compare as numbers do.
    const long firstExponent = intDigits - 1 + exponent;
    if (firstExponent != kLargestFormattedExponent)
        return firstExponent < kLargestFormattedExponent;
    return std::string_view(digits) <= kLargestFormattedDigits;
}

locale_t CLocale() {
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}
} // namespace

bool TryParseNumber(std::string_view text, double& value) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && IsBlank(text[i]))
        ++i;
    std::string clean;
    clean.reserve(n + 2);
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            clean += '-';
        ++i;
    }
    std::size_t mantissaDigits = 0;
    bool point = false;
    while (i < n && IsDigit(text[i])) {
        clean += text[i++];
        ++mantissaDigits;
    }
    if (i < n && text[i] == '.') {
        point = true;
        clean += text[i++];
        while (i < n && IsDigit(text[i])) {
            clean += text[i++];
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0 && !point)
        return false;
    if (mantissaDigits == 0)
        clean.insert(clean.size() - 1, 1, '0'); // "." -> "0.", "-." -> "-0."
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        clean += 'e';
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            clean += text[i++];
        std::size_t expDigits = 0;
        while (i < n && IsDigit(text[i])) {
            clean += text[i++];
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    while (i < n && IsBlank(text[i]))
        ++i;
    if (i != n)
        return false;
    char* end = nullptr;
    double v = strtod_l(clean.c_str(), &end, CLocale());
    if (end != clean.c_str() + clean.size())
        return false;
    if (std::isinf(v)) {
        if (!AtMostLargestFormatted(clean))
            return false;
        v = std::copysign(std::numeric_limits<double>::max(), v);
    }
    value = v;
    return true;
}

double ParseNumber(std::string_view text) {
    double v = 0;
    if (!TryParseNumber(text, v))
        throw ParseError(std::string(text));
    return v;
}

} // namespace duva
