// SPDX-License-Identifier: GPL-3.0-or-later
// Where a batch tool's result goes: standard output, or the file named on
// the command line (output_file.h).
#pragma once

#include "tools/common/output_file.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace duva {

// Standard output or the file. Standard output is written in chunks of
// about 64 KiB as the lines come, whatever the format, so a run of any
// length takes the same memory; a run that stops keeps the lines already
// written. A write that fails throws ToolError.
class Destination {
  public:
    explicit Destination(std::ostream& out) : out_(&out) {}
    explicit Destination(OutputFile& file) : file_(&file) {}

    void Append(std::string_view bytes);
    // The run finished: everything goes out.
    void Finish();
    // The run stopped: keep what may be kept. Never throws.
    void Stop();

  private:
    void FlushOut();

    std::ostream* out_ = nullptr;
    OutputFile* file_ = nullptr;
    std::string buffer_;
};

// `text` on standard output in one go (--help, --version, the fit's
// table); throws ToolError when it cannot be written.
void WriteAll(std::ostream& out, std::string_view text);

} // namespace duva
