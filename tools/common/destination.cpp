// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/common/destination.h"

#include "tools/common/tool_error.h"

#include <ostream>

namespace duva {

namespace {
// Standard output is written when this much has gathered.
constexpr std::size_t kChunk = std::size_t(1) << 16;
} // namespace

void Destination::Append(std::string_view bytes) {
    if (file_) {
        file_->Write(bytes);
        return;
    }
    buffer_.append(bytes);
    if (buffer_.size() >= kChunk)
        FlushOut();
}

void Destination::Finish() {
    if (file_) {
        file_->Commit();
        return;
    }
    FlushOut();
}

void Destination::Stop() {
    if (file_) {
        file_->Abandon();
        return;
    }
    try {
        FlushOut();
    } catch (const ToolError&) {
    }
}

void Destination::FlushOut() {
    out_->write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    out_->flush();
    buffer_.clear();
    if (!*out_)
        throw CannotWriteStandardOutput();
}

void WriteAll(std::ostream& out, std::string_view text) {
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out)
        throw CannotWriteStandardOutput();
}

} // namespace duva
