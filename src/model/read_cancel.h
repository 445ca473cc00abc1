// SPDX-License-Identifier: GPL-3.0-or-later
// Stopping a long read part-way. The thread that reads a file for the
// window watches a flag the window may set (ReadCancelScope); the readers'
// long loops call PollReadCancel now and then, which throws ReadCancelled
// once the flag is set. Without a scope on the thread (the batch tools, the
// tests) the poll costs a thread-local load and never throws.
#pragma once

#include <atomic>
#include <exception>

namespace duva {

// Not a TableError: a reader that tries the next sheet after a table error
// must not take a cancel for one.
class ReadCancelled : public std::exception {
  public:
    const char* what() const noexcept override { return "read cancelled"; }
};

class ReadCancelScope {
  public:
    explicit ReadCancelScope(const std::atomic<bool>* cancelled);
    ~ReadCancelScope();
    ReadCancelScope(const ReadCancelScope&) = delete;
    ReadCancelScope& operator=(const ReadCancelScope&) = delete;

  private:
    const std::atomic<bool>* outer_;
};

// Throws ReadCancelled when this thread's read has been cancelled. Looks at
// the flag once in `every` calls, so a loop over cells may call it for each.
void PollReadCancel(unsigned every = 4096);

} // namespace duva
