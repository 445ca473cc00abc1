// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/line_store.h"

#include "model/text_result.h"

namespace duva {

void LineStore::Clear() {
    count_ = 0;
    runs_.clear();
    bytes_.clear();
    ends_.clear();
    // The memory of a long earlier sweep goes back now, not at the next one.
    bytes_.shrink_to_fit();
    ends_.shrink_to_fit();
    own_.reset();
    pointCount_ = 0;
}

void LineStore::Append(std::string_view line) {
    if (runs_.empty() || runs_.back().points)
        runs_.push_back({nullptr, ends_.size(), 0});
    bytes_.append(line);
    ends_.push_back(bytes_.size());
    ++runs_.back().count;
    ++count_;
}

void LineStore::AppendPoint(const PointResult& point) {
    if (!own_)
        own_ = std::make_shared<PointLog>();
    own_->Append(point);
    AppendPoints(own_, own_->Size() - 1, 1);
}

void LineStore::AppendPoints(const std::shared_ptr<const PointLog>& log, std::size_t first,
                             std::size_t count) {
    if (count == 0)
        return;
    if (runs_.empty() || runs_.back().points != log ||
        runs_.back().first + runs_.back().count != first)
        runs_.push_back({log, first, 0});
    runs_.back().count += count;
    pointCount_ += count;
    count_ += count;
}

void LineStore::AppendLine(std::string& out, const Run& run, std::size_t k) const {
    if (run.points) {
        AppendTextResultPointLine(out, (*run.points)[run.first + k]);
    } else {
        const std::size_t i = run.first + k;
        const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
        out.append(bytes_, begin, ends_[i] - begin);
    }
}

std::string LineStore::Line(std::size_t i) const {
    std::string line;
    for (const Run& run : runs_) {
        if (i < run.count) {
            AppendLine(line, run, i);
            break;
        }
        i -= run.count;
    }
    return line;
}

std::string LineStore::Bytes() const {
    // Room for about 40 bytes a point line, which most take with their line
    // end; a buffer of longer lines grows as it must.
    std::string out;
    out.reserve(bytes_.size() + 2 * ends_.size() + 40 * pointCount_);
    for (const Run& run : runs_) {
        for (std::size_t k = 0; k < run.count; ++k) {
            AppendLine(out, run, k);
            out += kLineEnd;
        }
    }
    return out;
}

} // namespace duva
