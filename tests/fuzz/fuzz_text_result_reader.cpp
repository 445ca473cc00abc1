// SPDX-License-Identifier: GPL-3.0-or-later
// The head of a text result file as the open command reads it. Any bytes
// must give a reason or numbers, never a crash; the quoted text must be
// printable; every number read must come back from the text the window
// writes for it, since the open command puts that text into the fields.
#include "fuzz_check.h"
#include "model/numtext.h"
#include "model/text_result_reader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    constexpr std::size_t kCount = 12;
    const duva::TextResultHead head = duva::ReadTextResultHead(in, kCount);

    using Stop = duva::TextResultHead::Stop;
    FUZZ_CHECK(head.numbers.size() <= kCount);
    FUZZ_CHECK((head.stop == Stop::Complete) == (head.numbers.size() == kCount));
    FUZZ_CHECK(head.stop != Stop::ReadError);
    if (head.stop == Stop::Unreadable) {
        FUZZ_CHECK(!head.unreadable.empty());
        FUZZ_CHECK(duva::IsPrintableUtf8(head.unreadable));
    } else {
        FUZZ_CHECK(head.unreadable.empty());
    }

    for (const double number : head.numbers) {
        FUZZ_CHECK(std::isfinite(number));
        const std::string text = duva::FormatGeneral(number);
        double back = 0;
        FUZZ_CHECK(duva::TryParseNumber(text, back));
        FUZZ_CHECK(duva::FormatGeneral(back) == text);
    }
    return 0;
}
