// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/i18n/tool_language.h"
#include "tools/sweep/output_file.h"
#include "tools/sweep/sweep_cli.h"
#include "tools/sweep/sweep_options.h"

#include <iostream>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    duva::RemoveTemporaryFileOnSignals();
    std::vector<std::string> args(argv + 1, argv + argc);
    // The language of the help and the messages: the locale's, or --language.
    duva::UseToolLanguage(duva::ToolLanguageFromEnvironment());
    std::optional<duva::ToolLanguage> language;
    std::string error;
    if (!duva::TakeToolLanguageOption(args, {"--comment", "--help", "-h", "--version"}, language,
                                      error, duva::kSweepProgram)) {
        std::cerr << error << "\n";
        return duva::kExitUsage;
    }
    if (language)
        duva::UseToolLanguage(*language);
    return duva::RunSweepCli(args, std::cout, std::cerr);
}
