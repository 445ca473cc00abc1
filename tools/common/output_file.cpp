// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/common/output_file.h"

#include "tools/common/tool_error.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace duva {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;
constexpr int kMaxLinks = 40;

// "/proc/self/fd/N" or "/dev/fd/N": the descriptor N, else -1.
int DescriptorAlias(const std::string& path) {
    for (const std::string prefix : {"/proc/self/fd/", "/dev/fd/"}) {
        if (path.rfind(prefix, 0) != 0 || path.size() == prefix.size())
            continue;
        int fd = 0;
        for (std::size_t i = prefix.size(); i < path.size(); ++i) {
            if (path[i] < '0' || path[i] > '9' || fd > 100000)
                return -1;
            fd = fd * 10 + (path[i] - '0');
        }
        return fd;
    }
    return -1;
}

struct Resolved {
    std::string path;    // the last name of the chain of links
    int descriptor = -1; // the chain named an open descriptor of this process
    bool procfs = false; // the chain passed through /proc
    bool loop = false;
};

// Follows the symbolic links at the end of `path` one by one.
Resolved FollowLinks(std::string path) {
    Resolved r;
    for (int i = 0; i <= kMaxLinks; ++i) {
        if (const int fd = DescriptorAlias(path); fd >= 0) {
            r.descriptor = fd;
            r.path = path;
            return r;
        }
        if (path.rfind("/proc/", 0) == 0)
            r.procfs = true;
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            r.path = path;
            return r;
        }
        std::vector<char> link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n < 0 || static_cast<std::size_t>(n) >= link.size()) {
            r.path = path;
            return r;
        }
        std::string next(link.data(), static_cast<std::size_t>(n));
        if (!next.empty() && next[0] != '/') {
            const auto slash = path.rfind('/');
            if (slash != std::string::npos)
                next = path.substr(0, slash + 1) + next;
        }
        path = std::move(next);
    }
    r.loop = true;
    return r;
}

mode_t CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The temporary file a signal removes: set while one exists, read by the
// signal handler (which may only call async-signal-safe functions).
std::atomic<const char*> g_temporaryFile{nullptr};
static_assert(std::atomic<const char*>::is_always_lock_free);

constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void RemoveTemporaryAndDie(int signal) {
    if (const char* path = g_temporaryFile.load())
        ::unlink(path);
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    // Delivered, with the default action, once the handler returns.
    ::raise(signal);
}

// Holds back the cleanup signals while it lives, so that the handler never
// sees the temporary file half gone.
class CleanupSignalsHeld {
  public:
    CleanupSignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (const int s : kCleanupSignals)
            sigaddset(&held, s);
        ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
    }
    ~CleanupSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    CleanupSignalsHeld(const CleanupSignalsHeld&) = delete;
    CleanupSignalsHeld& operator=(const CleanupSignalsHeld&) = delete;

  private:
    sigset_t previous_;
};

} // namespace

OutputFile::~OutputFile() {
    Abandon();
}

void OutputFile::Fail(SaveFailure failure) {
    Abandon();
    throw CannotWrite(path_, SaveFailureText(failure));
}

void OutputFile::Open(const std::string& path) {
    Abandon();
    path_ = path;
    const Resolved r = FollowLinks(path);
    if (r.loop)
        Fail(SaveFailure::LinkLoop);
    if (r.descriptor >= 0) {
        // Write into the descriptor itself, at its own offset, so output that
        // went there before (a shell's redirection of several commands) stays.
        fd_ = ::fcntl(r.descriptor, F_DUPFD_CLOEXEC, 0);
        if (fd_ < 0)
            Fail(SaveFailure::DescriptorClosed);
        direct_ = true;
        return;
    }
    struct stat st;
    const bool exists = ::stat(r.path.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        Fail(SaveFailure::FolderOfSameName);
    if ((exists && !S_ISREG(st.st_mode)) || r.procfs) {
        fd_ = ::open(r.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0)
            Fail(CreateFailure(errno, true));
        direct_ = true;
        return;
    }

    target_ = r.path;
    {
        // Created and registered with no signal in between.
        CleanupSignalsHeld held;
        temp_ = target_ + ".tmp-XXXXXX";
        fd_ = ::mkstemp(temp_.data());
        if (fd_ < 0) {
            const int error = errno;
            target_.clear();
            temp_.clear();
            Fail(CreateFailure(error, false));
        }
        const char* none = nullptr;
        g_temporaryFile.compare_exchange_strong(none, temp_.c_str());
    }
    if (exists) {
        // The replacement keeps the mode (and, where allowed, the owner).
        // An owner that is not ours to give stays the writer's, as with a copy.
        (void)!::fchown(fd_, st.st_uid, st.st_gid);
        (void)::fchmod(fd_, st.st_mode & 07777);
    } else {
        (void)::fchmod(fd_, 0666 & ~CurrentUmask());
    }
    direct_ = false;
}

bool OutputFile::Flush() {
    std::size_t done = 0;
    while (done < buffer_.size()) {
        const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            buffer_.clear();
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    buffer_.clear();
    return true;
}

void OutputFile::Write(std::string_view bytes) {
    if (fd_ < 0)
        Fail(SaveFailure::WriteFailed);
    buffer_.append(bytes);
    if (buffer_.size() >= kBufferSize && !Flush())
        Fail(SaveFailure::WriteFailed);
}

void OutputFile::Commit() {
    if (fd_ < 0 || !Flush())
        Fail(SaveFailure::WriteFailed);
    if (direct_) {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0 && errno != EINTR)
            Fail(SaveFailure::WriteFailed);
        return;
    }
    if (::fsync(fd_) != 0)
        Fail(SaveFailure::WriteFailed);
    const int fd = fd_;
    fd_ = -1;
    bool renamed = false;
    DropTemporary(::close(fd) == 0, renamed);
    if (!renamed)
        Fail(SaveFailure::NotPutInPlace);
}

void OutputFile::DropTemporary(bool rename, bool& renamed) {
    CleanupSignalsHeld held;
    renamed = rename && std::rename(temp_.c_str(), target_.c_str()) == 0;
    if (!renamed)
        std::remove(temp_.c_str());
    const char* ours = temp_.c_str();
    g_temporaryFile.compare_exchange_strong(ours, nullptr);
    temp_.clear();
}

void OutputFile::Abandon() {
    if (direct_ && fd_ >= 0) {
        // A pipe or device keeps what was already written: hand over the
        // rows still buffered too.
        (void)Flush();
    }
    buffer_.clear();
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty()) {
        bool renamed = false;
        DropTemporary(false, renamed);
    }
}

void RemoveTemporaryFileOnSignals() {
    for (const int s : kCleanupSignals) {
        struct sigaction current {};
        if (::sigaction(s, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
            continue;
        struct sigaction cleanup {};
        cleanup.sa_handler = RemoveTemporaryAndDie;
        sigemptyset(&cleanup.sa_mask);
        for (const int other : kCleanupSignals)
            sigaddset(&cleanup.sa_mask, other);
        ::sigaction(s, &cleanup, nullptr);
    }
}

} // namespace duva
