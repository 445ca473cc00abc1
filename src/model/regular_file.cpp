// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/regular_file.h"
#include "model/model_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ios>

namespace duva {
namespace {

FileRefusal RefusalOf(const struct stat& st, long long sizeLimit) {
    if (S_ISDIR(st.st_mode))
        return FileRefusal::Folder;
    if (!S_ISREG(st.st_mode))
        return FileRefusal::NotRegular;
    if (sizeLimit >= 0 && st.st_size > sizeLimit)
        return FileRefusal::TooLarge;
    return FileRefusal::None;
}

// One read, retried when a signal cut it short: the bytes read, 0 at the
// end, -1 when it failed.
ssize_t ReadSome(int fd, char* into, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd, into, size);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

} // namespace

// Reads the descriptor as the stream asks; a failing read throws, which the
// stream turns into its badbit.
class RegularFile::Buffer : public std::streambuf {
  public:
    explicit Buffer(int fd) : fd_(fd) {}

  protected:
    int_type underflow() override {
        if (gptr() < egptr())
            return traits_type::to_int_type(*gptr());
        const ssize_t got = ReadSome(fd_, data_, sizeof data_);
        if (got < 0)
            throw std::ios_base::failure("read");
        if (got == 0)
            return traits_type::eof();
        setg(data_, data_, data_ + got);
        return traits_type::to_int_type(*gptr());
    }

  private:
    int fd_;
    char data_[65536];
};

std::string FileRefusalText(FileRefusal refusal) {
    switch (refusal) {
    case FileRefusal::None:
        break;
    case FileRefusal::CannotOpen:
        return duva::ModelText::Tr("ファイルを開けません");
    case FileRefusal::Folder:
        return duva::ModelText::Tr("フォルダは開けません");
    case FileRefusal::NotRegular:
        return duva::ModelText::Tr("通常のファイルではありません");
    case FileRefusal::TooLarge:
        return duva::ModelText::Tr("ファイルが大きすぎます (64 MB まで)");
    case FileRefusal::ReadFailed:
        return duva::ModelText::Tr("ファイルを読めません");
    }
    return {};
}

FileRefusal CheckRegularFile(const std::string& path, long long sizeLimit) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return FileRefusal::CannotOpen;
    return RefusalOf(st, sizeLimit);
}

RegularFile::RegularFile(const std::string& path, long long sizeLimit) : sizeLimit_(sizeLimit) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        refusal_ = FileRefusal::CannotOpen;
        return;
    }
    struct stat st {};
    refusal_ = ::fstat(fd_, &st) != 0 ? FileRefusal::CannotOpen : RefusalOf(st, sizeLimit);
    if (refusal_ != FileRefusal::None) {
        ::close(fd_);
        fd_ = -1;
    }
}

RegularFile::~RegularFile() {
    stream_.reset();
    buffer_.reset();
    if (fd_ >= 0)
        ::close(fd_);
}

FileRefusal RegularFile::ReadAll(std::string& bytes) {
    bytes.clear();
    if (fd_ < 0)
        return refusal_;
    std::string read;
    char data[65536];
    for (;;) {
        const ssize_t got = ReadSome(fd_, data, sizeof data);
        if (got < 0)
            return FileRefusal::ReadFailed;
        if (got == 0)
            break;
        if (sizeLimit_ >= 0 && read.size() + std::size_t(got) > std::size_t(sizeLimit_))
            return FileRefusal::TooLarge;
        read.append(data, std::size_t(got));
    }
    bytes = std::move(read);
    return FileRefusal::None;
}

std::istream& RegularFile::Stream() {
    if (!stream_) {
        buffer_ = std::make_unique<Buffer>(fd_);
        stream_ = std::make_unique<std::istream>(buffer_.get());
    }
    return *stream_;
}

} // namespace duva
