// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers read one after another from a text stream, the way a formatted
// read of a floating-point number takes them: white space (blanks, tabs,
// line ends) before a number is skipped, then an optional sign, digits with
// an optional decimal point, and an optional exponent (E or e, optional
// sign, digits) are taken. Numbers are counted, not lines: "1 2\n3" holds
// three.
//
// A read that meets anything else (a letter, a lone sign or point, an
// exponent without digits, a value beyond the double range, the end of the
// stream) takes no number, and every later read fails as well. So does a
// read that meets more than kMaxSpaceRun bytes of white space before its
// number, so no read scans far into a file that holds no number: a read
// looks at a bounded number of bytes whatever the stream.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace duva {

class NumberStream {
  public:
    // A UTF-8 byte-order mark at the very start of `in` is passed over.
    explicit NumberStream(std::istream& in);

    // The next number, or nothing once a read has failed.
    std::optional<double> Next();
    // Up to `count` numbers, stopping at the first failed read.
    std::vector<double> Take(std::size_t count);

    // A read failed because the stream could not be read (not because of
    // its text).
    bool ReadError() const;
    // The text the failed read met (at most 40 bytes, "…" added when it
    // went on), empty when it met the end of the stream or too much white
    // space.
    const std::string& FailedText() const;
    // The bytes the failed read met, as they stand in the stream (at most
    // kMaxNumberLength of them); FailedText may cut them.
    const std::string& FailedBytes() const;
    // The failed read met more than kMaxSpaceRun bytes of white space.
    bool SpaceRunTooLong() const;

    // Longest white space taken before a number.
    static constexpr std::size_t kMaxSpaceRun = 1 << 16;
    // Longer number texts are not numbers a result file holds.
    static constexpr std::size_t kMaxNumberLength = 1000;

  private:
    std::istream& in_;
    bool failed_ = false;
    bool spaceRunTooLong_ = false;
    std::string failedText_;
    std::string failedBytes_;
};

} // namespace duva
