// SPDX-License-Identifier: GPL-3.0-or-later
// Command-line front end of a batch sweep. Kept apart from main() so tests
// can run it in process.
#pragma once

#include "tools/common/tool_error.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace duva {

// Runs the tool with `args` (without the program name). Writes the result
// to `out` or to the -o file, messages to `err`.
int RunSweepCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

std::string SweepCliHelp();
// "duvadovudiva-sweep <version>" and a line end.
std::string SweepCliVersion();

} // namespace duva
