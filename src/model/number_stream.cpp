// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/number_stream.h"

#include "model/numtext.h"

#include <algorithm>
#include <string>

namespace duva {

namespace {

// Longest text a failed read keeps for the message.
constexpr std::size_t kMaxFailedTextLength = 40;

bool IsSpace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool IsDigit(int c) {
    return c >= '0' && c <= '9';
}

} // namespace

NumberStream::NumberStream(std::istream& in) : in_(in) {
    static constexpr char kBom[] = "\xEF\xBB\xBF";
    if (in_.peek() != static_cast<unsigned char>(kBom[0]))
        return;
    char head[3] = {};
    in_.read(head, 3);
    if (in_.gcount() == 3 && std::string(head, 3) == kBom)
        return;
    // Not a byte-order mark: nothing read here can start a number anyway.
    failed_ = true;
}

std::optional<double> NumberStream::Next() {
    if (failed_)
        return std::nullopt;
    failed_ = true;

    int c = in_.peek();
    for (std::size_t blanks = 0; c != std::char_traits<char>::eof() && IsSpace(c); ++blanks) {
        if (blanks == kMaxSpaceRun) {
            spaceRunTooLong_ = true;
            return std::nullopt;
        }
        in_.get();
        c = in_.peek();
    }

    // Each part is taken greedily; a text that then turns out not to be a
    // whole number is not a number.
    std::string text;
    auto take = [&] {
        text.push_back(static_cast<char>(in_.get()));
        c = in_.peek();
    };
    auto takeDigits = [&] {
        std::size_t n = 0;
        while (IsDigit(c) && text.size() < kMaxNumberLength) {
            take();
            ++n;
        }
        return n;
    };

    // A failed read keeps the text it met, up to the next white space, to
    // name it to the user; nothing after it is read anyway.
    auto fail = [&] {
        while (c != std::char_traits<char>::eof() && !IsSpace(c) &&
               text.size() < kMaxFailedTextLength)
            take();
        const bool more = text.size() > kMaxFailedTextLength ||
                          (c != std::char_traits<char>::eof() && !IsSpace(c));
        std::size_t length = std::min(text.size(), kMaxFailedTextLength);
        // Never cut a UTF-8 character in two.
        auto continuation = [&](std::size_t i) {
            const int byte = i < text.size() ? static_cast<unsigned char>(text[i]) : c;
            return byte >= 0 && (byte & 0xC0) == 0x80;
        };
        while (more && length > 0 && continuation(length))
            --length;
        failedBytes_ = text;
        failedText_ = text.substr(0, length);
        if (more)
            failedText_ += "…";
        return std::nullopt;
    };

    if (c == '+' || c == '-')
        take();
    std::size_t digits = takeDigits();
    if (c == '.') {
        take();
        digits += takeDigits();
    }
    if (digits == 0)
        return fail();
    if (c == 'e' || c == 'E') {
        take();
        if (c == '+' || c == '-')
            take();
        if (takeDigits() == 0)
            return fail();
    }
    if (text.size() >= kMaxNumberLength)
        return fail();

    double value = 0;
    if (!TryParseNumber(text, value))
        return fail();
    failed_ = false;
    return value;
}

std::vector<double> NumberStream::Take(std::size_t count) {
    std::vector<double> numbers;
    while (numbers.size() < count) {
        const std::optional<double> value = Next();
        if (!value)
            break;
        numbers.push_back(*value);
    }
    return numbers;
}

const std::string& NumberStream::FailedText() const {
    return failedText_;
}

const std::string& NumberStream::FailedBytes() const {
    return failedBytes_;
}

bool NumberStream::SpaceRunTooLong() const {
    return spaceRunTooLong_;
}

bool NumberStream::ReadError() const {
    return in_.bad();
}

} // namespace duva
