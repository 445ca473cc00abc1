// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers at the head of a saved text result, read as the open command
// reads them: one NumberStream read after another, each number counted
// whether it stands on a line of its own or beside others.
//
// When a read finds no number, the reason is told apart so the user can be
// told what is wrong: the end of the file, white space running on with no
// number, text that is not a number (kept to be quoted when every character
// of it can be shown), characters that cannot be shown (not UTF-8, or
// control characters), or a file that is not text at all (control bytes no
// text file holds, such as NUL). The reader looks at a bounded number of
// bytes whatever the file.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace duva {

struct TextResultHead {
    enum class Stop {
        Complete,    // every number asked for was read
        End,         // the file ended
        LongSpace,   // white space ran on past NumberStream::kMaxSpaceRun bytes
        Unreadable,  // `unreadable` is not a number
        Unprintable, // text that is not UTF-8 or holds control characters
        NotText,     // bytes that only a binary file holds
        ReadError,   // the file could not be read
    };
    std::vector<double> numbers;
    Stop stop = Stop::Complete;
    // With Unreadable: the text met, printable UTF-8, "…" added when cut.
    std::string unreadable;
};

TextResultHead ReadTextResultHead(std::istream& in, std::size_t count);

// Every character is valid UTF-8 that can be shown in a message: no control
// characters, no line or paragraph separators, no direction marks.
bool IsPrintableUtf8(std::string_view text);

// Holds a byte that text files do not hold: a control byte other than tab,
// line feed, vertical tab, form feed, carriage return, Ctrl+Z (an old end of
// text mark) and escape (which starts ISO-2022-JP's shifts).
bool HoldsBinaryByte(std::string_view bytes);

} // namespace duva
