// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/text_result_reader.h"

#include "model/number_stream.h"

namespace duva {

namespace {

// How far past an unprintable text the reader looks for binary bytes.
constexpr std::size_t kBinarySniffLength = 512;

// The code point of the UTF-8 sequence at text[i], advancing i; -1 when the
// sequence is not valid UTF-8 (overlong forms and surrogates included).
long NextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    std::size_t length = 0;
    long cp = 0;
    long least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 1;
        cp = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 2;
        cp = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 3;
        cp = lead & 0x07;
        least = 0x10000;
    } else {
        return -1;
    }
    for (std::size_t k = 0; k < length; ++k, ++i) {
        if (i >= text.size())
            return -1;
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) != 0x80)
            return -1;
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return -1;
    return cp;
}

bool Printable(long cp) {
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F))
        return false;
    if (cp == 0x200E || cp == 0x200F || (cp >= 0x2028 && cp <= 0x202E) ||
        (cp >= 0x2066 && cp <= 0x2069) || cp == 0xFEFF)
        return false;
    return (cp & 0xFFFE) != 0xFFFE; // noncharacters U+xFFFE, U+xFFFF
}

} // namespace

bool IsPrintableUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const long cp = NextCodePoint(text, i);
        if (cp < 0 || !Printable(cp))
            return false;
    }
    return true;
}

bool HoldsBinaryByte(std::string_view bytes) {
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        const bool textControl = (c >= 0x09 && c <= 0x0D) || c == 0x1A || c == 0x1B;
        if ((c < 0x20 && !textControl) || c == 0x7F)
            return true;
    }
    return false;
}

TextResultHead ReadTextResultHead(std::istream& in, std::size_t count) {
    TextResultHead head;
    NumberStream stream(in);
    head.numbers = stream.Take(count);
    if (stream.ReadError()) {
        head.stop = TextResultHead::Stop::ReadError;
        return head;
    }
    if (head.numbers.size() == count)
        return head;

    if (stream.SpaceRunTooLong()) {
        head.stop = TextResultHead::Stop::LongSpace;
        return head;
    }
    const std::string& met = stream.FailedBytes();
    // Nothing met: the end of the file, or a first byte that began no
    // byte-order mark (looked at below).
    if (met.empty() && in.peek() == std::char_traits<char>::eof()) {
        head.stop = TextResultHead::Stop::End;
        return head;
    }
    if (!met.empty() && IsPrintableUtf8(met)) {
        head.stop = TextResultHead::Stop::Unreadable;
        head.unreadable = stream.FailedText();
        return head;
    }

    // What was met cannot be shown: the bytes after it tell whether the
    // file is text at all.
    std::string sample = met;
    char more[kBinarySniffLength];
    in.read(more, sizeof more);
    sample.append(more, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        head.stop = TextResultHead::Stop::ReadError;
        return head;
    }
    head.stop =
        HoldsBinaryByte(sample) ? TextResultHead::Stop::NotText : TextResultHead::Stop::Unprintable;
    return head;
}

} // namespace duva
