// SPDX-License-Identifier: GPL-3.0-or-later
// The one number-to-text rule and the one text-to-number rule. Both are
// independent of the process locale: the decimal separator is always ".".
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace duva {

// 15 significant digits, trailing zeros dropped. Fixed-point while the
// decimal exponent E of 0.d1d2... x 10^E lies in -3..15, otherwise
// d1.d2...E<exp> with no "+" and no leading zeros ("1E16", "8.617E-5").
// 0 -> "0", -x -> "-" + text of x, inf -> "INF", nan -> "NAN".
std::string FormatGeneral(double value);

// The text is not a number. what() is the Japanese message
// "'<text>' は浮動小数点数ではありません" (UTF-8).
class ParseError : public std::runtime_error {
  public:
    explicit ParseError(std::string text);
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
};

// [blanks] [+|-] (digits [. [digits]] | . [digits]) [(E|e) [+|-] digits] [blanks]
// A lone "." reads as 0; the empty text fails; a value beyond the double
// range fails, except that texts up to "1.79769313486232E308" in magnitude
// (FormatGeneral of the largest double) read as the largest double. Throws
// ParseError.
double ParseNumber(std::string_view text);

// As ParseNumber, without throwing.
bool TryParseNumber(std::string_view text, double& value);

} // namespace duva
