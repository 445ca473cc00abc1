// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/common/tool_main.h"

#include "tools/common/output_file.h"
#include "tools/common/tool_error.h"
#include "tools/i18n/tool_language.h"

#include <iostream>
#include <optional>

namespace duva {

// Sets up streams, signals and language before handing over to `run`. Order matters: the streams
// are unsynchronised before anything is written, and the environment's language is set before
// --language is read, so that an error about it already has a language.
int ToolMain(int argc, char** argv, std::string_view program,
             const std::vector<std::string_view>& flags, ToolRun run) {
    std::ios::sync_with_stdio(false);
    RemoveTemporaryFileOnSignals();
    std::vector<std::string> args(argv + 1, argv + argc);
    UseToolLanguage(ToolLanguageFromEnvironment());
    std::optional<ToolLanguage> language;
    std::string error;
    if (!TakeToolLanguageOption(args, flags, language, error, program)) {
        std::cerr << error << "\n";
        return kExitUsage;
    }
    if (language)
        UseToolLanguage(*language);
    return run(args, std::cout, std::cerr);
}

} // namespace duva
