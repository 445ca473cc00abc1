// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/common/tool_main.h"
#include "tools/sweep/sweep_cli.h"
#include "tools/sweep/sweep_options.h"

int main(int argc, char** argv) {
    return duva::ToolMain(argc, argv, duva::kSweepProgram,
                          {"--comment", "--help", "-h", "--version"}, duva::RunSweepCli);
}
