// SPDX-License-Identifier: GPL-3.0-or-later
// An ordered list of text lines: the hidden text buffer of the main window.
//
// Two kinds of line are kept. A text line (the input texts at the head of a
// run) is kept as its characters in one contiguous buffer plus one offset.
// A point line, "T   EF" of one computed temperature, is kept as the point
// it is written from, in a PointLog, and is written out only when the line
// or the buffer is read, with the same characters it would have had. The
// log can be the sweep's own, which the report table and the charts read
// too: the store then holds no copy of the points at all.
#pragma once

#include "model/carrier_model.h"
#include "model/point_log.h"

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
    // Appends the point lines of points first..first+count-1 of `log`,
    // which must hold them, without copying them; the store keeps the log.
    void AppendPoints(const std::shared_ptr<const PointLog>& log, std::size_t first,
                      std::size_t count);

    std::size_t Count() const { return count_; }
    // The characters of line i (< Count()), without a line end.
    std::string Line(std::size_t i) const;

    // Every line followed by CR LF: the bytes of the text file.
    std::string Bytes() const;

  private:
    // Consecutive lines of one kind, in order. A buffer filled by a run has
    // two: the input texts, then the points.
    struct Run {
        // Null for text lines.
        std::shared_ptr<const PointLog> points;
        std::size_t first; // its first line: a text line's index, or a point's in `points`
        std::size_t count;
    };

    void AppendLine(std::string& out, const Run& run, std::size_t k) const;

    std::size_t count_ = 0;
    std::vector<Run> runs_;
    // Text lines.
    std::string bytes_;
    std::vector<std::size_t> ends_;
    // Points appended one by one.
    std::shared_ptr<PointLog> own_;
    std::size_t pointCount_ = 0; // point lines in all
};

} // namespace duva
