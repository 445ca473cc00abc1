// An ordered list of text lines: the hidden text buffer of the main window.
//
// Two kinds of line are kept. A text line (the input texts at the head of a
// run) is kept as its characters in one contiguous buffer plus one offset.
// A point line, "T   EF" of one computed temperature, is kept as the two
// numbers it is written from (16 bytes, where its text would take about 40)
// and is written out only when the line or the buffer is read, with the same
// characters it would have had. Point lines live in fixed-size blocks, so a
// long sweep never copies the lines it already has to make room for more.
#pragma once

#include "model/carrier_model.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace duva {

class LineStore {
  public:
    LineStore() = default;
    explicit LineStore(std::string_view firstLine) { Append(firstLine); }

    void Clear();
    void Append(std::string_view line);
    // Appends the point line of `point`: its temperature and Fermi level.
    void AppendPoint(const PointResult& point);

    std::size_t Count() const { return count_; }
    // The characters of line i (< Count()), without a line end.
    std::string Line(std::size_t i) const;

    // Every line followed by CR LF: the bytes of the text file.
    std::string Bytes() const;

  private:
    struct Point {
        double temperature;
        double fermiLevel;
    };
    static constexpr std::size_t kBlockPoints = 4096; // 64 KiB a block
    using Block = std::array<Point, kBlockPoints>;

    // Consecutive lines of one kind, in order. A buffer filled by a run has
    // two: the input texts, then the points.
    struct Run {
        bool points;
        std::size_t first; // index of its first line among the lines of its kind
        std::size_t count;
    };

    void AppendLine(std::string& out, const Run& run, std::size_t k) const;
    const Point& PointAt(std::size_t k) const {
        return (*blocks_[k / kBlockPoints])[k % kBlockPoints];
    }

    std::size_t count_ = 0;
    std::vector<Run> runs_;
    // Text lines.
    std::string bytes_;
    std::vector<std::size_t> ends_;
    // Point lines.
    std::vector<std::unique_ptr<Block>> blocks_;
    std::size_t pointCount_ = 0;
};

} // namespace duva
