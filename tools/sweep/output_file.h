// SPDX-License-Identifier: GPL-3.0-or-later
// The file named by -o, written as the sweep goes.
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

    // false with a Japanese reason in `error` when the file cannot be opened.
    bool open(const std::string& path, std::string& error);
    // Buffered; false with a reason once a write has failed.
    bool write(std::string_view bytes, std::string& error);
    // Writes what is buffered and puts the file in place.
    bool commit(std::string& error);
    // Removes the temporary file (direct targets keep what they got).
    void abandon();

    // True when the target is written straight into.
    bool direct() const { return direct_; }

  private:
    bool flush(std::string& error);
    // Removes or renames the temporary file; no signal comes in between.
    void dropTemporary(bool rename, bool& renamed);

    int fd_ = -1;
    bool direct_ = false;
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
