// SPDX-License-Identifier: GPL-3.0-or-later
// The one failure type of the batch tools, and their exit codes.
#pragma once

#include "model/model_text.h"
#include "tools/i18n/tool_language.h"

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace duva {

enum ToolExit {
    kExitOk = 0,
    kExitUsage = 1,      // the command line is wrong
    kExitRefused = 2,    // an input is refused, as the window would refuse it
    kExitArithmetic = 3, // the sweep stopped at an arithmetic error, the fit did not converge
    kExitWrite = 4       // the result cannot be written
};

// A tool stops. what() is the message (UTF-8) in the tool's language without the
// program's name, which the command puts in front when it prints it on
// standard error; Exit() is the code the program ends with.
class ToolError : public std::runtime_error {
  public:
    ToolError(ToolExit exit, const std::string& message)
        : std::runtime_error(message), exit_(exit) {}
    ToolExit Exit() const { return exit_; }

  private:
    ToolExit exit_;
};

// The command line is wrong.
inline ToolError UsageError(const std::string& message) {
    return ToolError(kExitUsage, message);
}

// "'<path>' に書き込めません: <reason>": a file named on the command line
// cannot be written.
inline ToolError CannotWrite(const std::string& path, const std::string& reason) {
    return ToolError(kExitWrite, ModelText::Fill(Tr("cannot write '%1': %2"), {path, reason}));
}

// Standard output cannot be written.
inline ToolError CannotWriteStandardOutput() {
    return ToolError(kExitWrite, Tr("cannot write to standard output"));
}

// Runs a tool's `command`, which returns the exit code. A ToolError it
// throws is printed on `err` as "<program>: <message>" and ends it with its
// code.
template <class Command> int RunTool(std::string_view program, std::ostream& err, Command command) {
    try {
        return command();
    } catch (const ToolError& e) {
        err << program << ": " << e.what() << "\n";
        return e.Exit();
    }
}

} // namespace duva
