// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/common/tool_main.h"
#include "tools/fit/fit_cli.h"
#include "tools/fit/fit_options.h"

int main(int argc, char** argv) {
    return duva::ToolMain(argc, argv, duva::kFitProgram,
                          {"--help", "-h", "--version", "--transport"}, duva::RunFitCli);
}
