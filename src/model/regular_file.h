// SPDX-License-Identifier: GPL-3.0-or-later
// A file the user named, opened for reading without ever waiting on it: the
// one way the window and the tools open a file they read.
//
// Only a regular file (or a link to one) is read: a named pipe would wait for
// a writer, a device such as /dev/zero may never end, a folder holds no
// bytes. The name is opened without waiting (O_NONBLOCK) and the opened file
// itself is looked at, so a file swapped for a pipe after an earlier look is
// refused as well. The kernel's files (/proc/...) are regular but report a
// size of 0; they are read as they come, within the same limit, and a read
// that fails (/proc/self/mem) is a failure, never an early end.
//
// POSIX only, no Qt: the model, the import library and the window share it.
#pragma once

#include <istream>
#include <memory>
#include <string>

namespace duva {

// Why a file is not read.
enum class FileRefusal {
    None,
    CannotOpen, // missing, no permission, or the open failed otherwise
    Folder,     // the name is a folder
    NotRegular, // a pipe, a device, a socket
    TooLarge,   // larger than the reader's limit
    ReadFailed, // a read from the opened file failed
};

// No limit on the size.
inline constexpr long long kNoSizeLimit = -1;
// The limit of a file read whole into memory, which TooLarge's message names.
inline constexpr long long kWholeFileLimit = 64LL * 1024 * 1024;

// The model's message for `refusal` (model_text.h); empty for None.
std::string FileRefusalText(FileRefusal refusal);

// What `path` leads to, looked at without opening it: for the readers that
// open a file by its name themselves (the spreadsheet libraries). A name
// that cannot be looked at is CannotOpen.
FileRefusal CheckRegularFile(const std::string& path, long long sizeLimit = kNoSizeLimit);

class RegularFile {
  public:
    // Opens `path` for reading; Refusal() says whether it is open.
    explicit RegularFile(const std::string& path, long long sizeLimit = kNoSizeLimit);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // None when the file is open.
    FileRefusal Refusal() const { return refusal_; }

    // The whole file into `bytes`: None, TooLarge when it grew beyond the
    // limit while being read, ReadFailed when a read failed (or the file
    // is not open: its refusal). `bytes` is left empty unless None.
    FileRefusal ReadAll(std::string& bytes);

    // The file as a stream, read as it is taken; a failing read sets the
    // stream's badbit. Only for an open file, and not beside ReadAll.
    std::istream& Stream();

  private:
    class Buffer;

    int fd_ = -1;
    long long sizeLimit_;
    FileRefusal refusal_ = FileRefusal::None;
    std::unique_ptr<Buffer> buffer_;
    std::unique_ptr<std::istream> stream_;
};

} // namespace duva
