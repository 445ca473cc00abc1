// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a batch tool's command line: an option and its value, a word of a
// fixed set, a comma list. Each failure is a ToolError (UsageError) naming
// the option.
#pragma once

#include "tools/common/tool_error.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace duva {

// One argument of a command line: "--name=value" gives both, anything else
// is a name alone.
struct OptionArgument {
    std::string name;
    std::string value;
    bool hasValue = false;
};
OptionArgument SplitOptionArgument(const std::string& arg);

// Makes sure `option` has its value: the one after "=", else the next
// argument (`i` then moves on to it). Throws ToolError (UsageError) when
// there is none.
void TakeOptionValue(const std::vector<std::string>& args, std::size_t& i, OptionArgument& option);

// A usage error whose message ends with a line that points to --help.
ToolError UsageErrorWithHelp(const std::string& message);
// "unknown option: <arg>", pointing to --help.
ToolError UnknownOption(const std::string& arg);
// "extra argument: <arg>", pointing to --help: an argument the tool does not
// take.
ToolError ExtraArgument(const std::string& arg);

// "<option>: '<value>' must be one of: <choices>", for a word an option
// does not take.
ToolError NotOneOf(std::string_view option, std::string_view value, std::string_view choices);

// A word an option takes, and what it stands for.
template <class T> struct Choice {
    const char* word;
    T value;
};

// What `word` stands for among `choices`; throws NotOneOf naming them all.
template <class T>
T Choose(std::string_view option, const std::string& word,
         std::initializer_list<Choice<T>> choices) {
    std::string words;
    for (const Choice<T>& c : choices) {
        if (word == c.word)
            return c.value;
        words += (words.empty() ? "" : ", ") + std::string(c.word);
    }
    throw NotOneOf(option, word, words);
}

// The parts of a comma list as given, blanks kept ("1, 2" gives "1" and " 2").
std::vector<std::string> SplitList(std::string_view value);

} // namespace duva
