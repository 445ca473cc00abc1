// SPDX-License-Identifier: GPL-3.0-or-later
// The one text-to-number and number-to-text rule.
//
// The input read as text: a text that reads as a number writes a text that
// reads back, to a value whose text is the same (writing is stable after
// one round), within the 15 digits written.
//
// The first eight bytes read as a double: its text reads back as the double
// nearest to the 15 significant digits written, taken from the C library's
// own correctly rounded printf and strtod (the largest double included,
// whose 15-digit text lies past it).
#include "fuzz_check.h"
#include "model/numtext.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

void CheckTextRoundTrip(std::string_view input) {
    double value = 0;
    if (!duva::TryParseNumber(input, value))
        return;
    FUZZ_CHECK(std::isfinite(value));
    const std::string text = duva::FormatGeneral(value);
    double back = 0;
    FUZZ_CHECK(duva::TryParseNumber(text, back));
    FUZZ_CHECK(duva::FormatGeneral(back) == text);
    FUZZ_CHECK(std::fabs(back - value) <= 1e-14 * std::fabs(value));
}

void CheckDoubleRoundTrip(double value) {
    const std::string text = duva::FormatGeneral(value);
    if (!std::isfinite(value)) {
        double back = 0;
        FUZZ_CHECK(!duva::TryParseNumber(text, back));
        return;
    }
    double back = 0;
    FUZZ_CHECK(duva::TryParseNumber(text, back));
    char nearest[64];
    std::snprintf(nearest, sizeof nearest, "%.14e", value);
    double expected = std::strtod(nearest, nullptr);
    if (std::isinf(expected))
        expected = std::copysign(std::numeric_limits<double>::max(), value);
    FUZZ_CHECK(back == expected);
    FUZZ_CHECK(duva::FormatGeneral(back) == text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckTextRoundTrip(std::string_view(reinterpret_cast<const char*>(data), size));
    if (size >= sizeof(double)) {
        double value = 0;
        std::memcpy(&value, data, sizeof value);
        CheckDoubleRoundTrip(value);
    }
    return 0;
}
