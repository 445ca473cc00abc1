// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of a batch tool, the same for each of them.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace duva {

using ToolRun = int (*)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Unsynchronised standard streams, the temporary output file removed on
// SIGINT, SIGTERM and SIGHUP, the language of the help and the messages (the
// locale's, or --language, which is taken out of the arguments), then `run`
// on the other arguments with standard output and error. `flags` are the
// tool's options that take no value, so that a value is never read as
// --language. A wrong --language is a usage error of `program`.
int ToolMain(int argc, char** argv, std::string_view program,
             const std::vector<std::string_view>& flags, ToolRun run);

} // namespace duva
