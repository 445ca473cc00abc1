// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/fit/fit_cli.h"
#include "tools/fit/fit_options.h"
#include "tools/i18n/tool_language.h"
#include "tools/sweep/output_file.h"
#include "tools/sweep/tool_error.h"

#include <iostream>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    duva::RemoveTemporaryFileOnSignals();
    std::vector<std::string> args(argv + 1, argv + argc);
    // The language of the help and the messages: the locale's, or --language.
    duva::UseToolLanguage(duva::ToolLanguageFromEnvironment());
    std::optional<duva::ToolLanguage> language;
    std::string error;
    if (!duva::TakeToolLanguageOption(args, {"--help", "-h", "--version", "--transport"}, language,
                                      error, duva::kFitProgram)) {
        std::cerr << error << "\n";
        return duva::kExitUsage;
    }
    if (language)
        duva::UseToolLanguage(*language);
    return duva::RunFitCli(args, std::cout, std::cerr);
}
