// SPDX-License-Identifier: GPL-3.0-or-later
// The points of one sweep, in the order they were computed, kept once and
// read by everything that shows them: the report table's rows, the text
// buffer's point lines and the charts' main curves refer to the same log
// instead of holding copies.
//
// Points only ever go on at the end, into fixed-size blocks, so a point
// never moves once it is in: a long sweep grows the log without copying
// what it holds, and a reader's index stays valid while the log grows. Not
// synchronised: one thread appends and reads.
#pragma once

#include "model/carrier_model.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace duva {

class PointLog {
  public:
    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    // i < Size().
    const PointResult& operator[](std::size_t i) const {
        return (*blocks_[i / kBlockPoints])[i % kBlockPoints];
    }
    void Append(const PointResult& point);
    void Append(const PointResult* points, std::size_t count);

  private:
    static constexpr std::size_t kBlockPoints = 4096; // 192 KiB a block
    using Block = std::array<PointResult, kBlockPoints>;

    std::vector<std::unique_ptr<Block>> blocks_;
    std::size_t size_ = 0;
};

} // namespace duva
