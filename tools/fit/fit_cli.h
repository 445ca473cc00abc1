// SPDX-License-Identifier: GPL-3.0-or-later
// duvadovudiva-fit: the least-squares fit of the doping to a measured data
// file, and activation energies from its slope. Kept apart from main() so
// tests can run it in process. Exit codes are those of every batch tool
// (tools/common/tool_error.h).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace duva {

int RunFitCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

std::string FitCliHelp();
std::string FitCliVersion();

} // namespace duva
