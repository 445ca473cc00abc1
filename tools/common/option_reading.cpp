// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/common/option_reading.h"

#include "model/model_text.h"
#include "tools/i18n/tool_language.h"

namespace duva {

// Splits "--name=value" arguments and comma lists, fetches option values and builds the usage
// errors about them. SplitOptionArgument comes first, and TakeOptionValue then completes its
// result for options that need a value.
OptionArgument SplitOptionArgument(const std::string& arg) {
    OptionArgument option{arg, {}, false};
    // Only the first '=' splits, so "--a=b=c" gives the value "b=c". "--a=" counts as having a
    // value, an empty one, and so takes no further argument.
    if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos)
        option = {arg.substr(0, eq), arg.substr(eq + 1), true};
    return option;
}

ToolError UsageErrorWithHelp(const std::string& message) {
    return UsageError(message + "\n" + Tr("(--help shows the usage)"));
}

ToolError UnknownOption(const std::string& arg) {
    return UsageErrorWithHelp(Tr("unknown option: ") + arg);
}

ToolError ExtraArgument(const std::string& arg) {
    return UsageErrorWithHelp(Tr("extra argument: ") + arg);
}

ToolError NotOneOf(std::string_view option, std::string_view value, std::string_view choices) {
    return UsageError(
        ModelText::Fill(Tr("%1: '%2' must be one of: %3"),
                        {std::string(option), std::string(value), std::string(choices)}));
}

void TakeOptionValue(const std::vector<std::string>& args, std::size_t& i, OptionArgument& option) {
    if (option.hasValue)
        return;
    if (i + 1 >= args.size())
        throw UsageError(ModelText::Fill(Tr("%1 needs a value"), {option.name}));
    // The caller's index moves with the value, so its loop does not read that word again as an
    // option.
    option.value = args[++i];
    option.hasValue = true;
}

std::vector<std::string> SplitList(std::string_view value) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (true) {
        const auto comma = value.find(',', begin);
        // At the last part `comma` is npos and the huge count is cut to the rest. "1,,2" gives
        // "1", "" and "2", and an empty value one empty part.
        parts.emplace_back(value.substr(begin, comma - begin));
        if (comma == std::string_view::npos)
            return parts;
        begin = comma + 1;
    }
}

} // namespace duva
