// SPDX-License-Identifier: GPL-3.0-or-later
// A batch tool run in process, as the tools' tests call it: its exit code
// and what it wrote to standard output and standard error.
#pragma once

#include "tools/sweep/sweep_cli.h"

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

struct ToolRun {
    int code;
    std::string out;
    std::string err;
};

// `tool` (RunSweepCli, RunFitCli) with `args`, its own name left out.
template <class Tool> ToolRun RunTool(Tool tool, const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = tool(args, out, err);
    return {code, out.str(), err.str()};
}

// duvadovudiva-sweep with `args`.
inline ToolRun Cli(const std::vector<std::string>& args) {
    return RunTool(duva::RunSweepCli, args);
}
