// SPDX-License-Identifier: GPL-3.0-or-later
// A file a batch tool writes its result to (the sweep's -o, the fit's
// --curve), written as the result comes.
//
// A regular file, or a name not yet taken, is written into a temporary file
// beside it that is renamed over it only when the run has finished: a failed
// run leaves nothing new and an earlier file as it was. A symbolic link is
// followed to its target, which is then replaced that way (the link stays).
// A new file gets 0666 less the umask; a replaced file keeps its mode.
// Anything else (a named pipe, a terminal, a device, /dev/stdout and the
// other names of an open descriptor) is written straight into, without
// a temporary file: what was written before a failure stays there.
//
// A program that calls RemoveTemporaryFileOnSignals() also loses no
// temporary file when it is interrupted or terminated.
#pragma once

#include "model/save_failure.h"

#include <string>
#include <string_view>

namespace duva {

class OutputFile {
  public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // Abandons the file unless it was committed.
    ~OutputFile();

    // Each throws ToolError (CannotWrite, exit code 4) when it fails; the
    // reasons are the window's (model/save_failure.h).
    void Open(const std::string& path);
    // Buffered. A failed write abandons the file.
    void Write(std::string_view bytes);
    // Writes what is buffered and puts the file in place.
    void Commit();
    // Removes the temporary file (direct targets keep what they got).
    void Abandon();

    // True when the target is written straight into.
    bool Direct() const { return direct_; }

  private:
    // Writes what is buffered; false when a write fails.
    bool Flush();
    [[noreturn]] void Fail(SaveFailure failure);
    // Removes or renames the temporary file; no signal comes in between.
    void DropTemporary(bool rename, bool& renamed);

    int fd_ = -1;
    bool direct_ = false;
    std::string path_;   // as given
    std::string target_; // the file the temporary file is renamed over
    std::string temp_;
    std::string buffer_;
};

// SIGINT, SIGTERM and SIGHUP remove the temporary file being written, then
// end the program by the same signal as before. A signal the program was
// started ignoring stays ignored. For main(): the library never changes how
// its host handles signals by itself.
void RemoveTemporaryFileOnSignals();

} // namespace duva
