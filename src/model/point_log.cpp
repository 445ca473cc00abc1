// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/point_log.h"

#include <algorithm>

namespace duva {

void PointLog::Append(const PointResult& point) {
    Append(&point, 1);
}

void PointLog::Append(const PointResult* points, std::size_t count) {
    while (count > 0) {
        if (size_ == blocks_.size() * kBlockPoints)
            blocks_.push_back(std::make_unique<Block>());
        const std::size_t at = size_ % kBlockPoints;
        const std::size_t n = std::min(count, kBlockPoints - at);
        std::copy(points, points + n, blocks_.back()->begin() + at);
        points += n;
        count -= n;
        size_ += n;
    }
}

} // namespace duva
