// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/cell_rows.h"

#include <limits>
#include <stdexcept>

namespace duva {

std::vector<std::string> CellRows::Row::ToStrings() const {
    std::vector<std::string> out;
    out.reserve(size());
    for (std::size_t c = 0; c < size(); ++c)
        out.emplace_back(View(c));
    return out;
}

std::size_t CellRows::RowBegin(std::size_t row) const {
    return row == 0 ? 0 : rowEnds_[row - 1];
}

CellRows::Row CellRows::operator[](std::size_t row) const {
    const std::size_t r = first_ + row;
    return Row(this, RowBegin(r), rowEnds_[r]);
}

std::string_view CellRows::Cell(std::size_t cell) const {
    const std::size_t begin = cell == 0 ? 0 : cellEnds_[cell - 1];
    return std::string_view(text_).substr(begin, cellEnds_[cell] - begin);
}

void CellRows::push_back(const std::vector<std::string>& cells) {
    constexpr std::size_t kLimit = std::numeric_limits<std::uint32_t>::max();
    std::size_t bytes = text_.size();
    for (const std::string& cell : cells)
        bytes += cell.size();
    if (bytes > kLimit || cellEnds_.size() + cells.size() > kLimit)
        throw std::length_error("table too large");
    for (const std::string& cell : cells) {
        text_ += cell;
        cellEnds_.push_back(std::uint32_t(text_.size()));
    }
    rowEnds_.push_back(std::uint32_t(cellEnds_.size()));
}

void CellRows::pop_front() {
    if (!empty())
        ++first_;
}

CellRows CellRows::Head(std::size_t count) const {
    CellRows head;
    for (std::size_t r = 0; r < count && r < size(); ++r)
        head.push_back((*this)[r].ToStrings());
    return head;
}

std::span<char> CellRows::MutableCell(std::size_t row, std::size_t column) {
    const std::size_t cell = RowBegin(first_ + row) + column;
    const std::size_t begin = cell == 0 ? 0 : cellEnds_[cell - 1];
    return std::span<char>(text_.data() + begin, cellEnds_[cell] - begin);
}

void CellRows::shrink_to_fit() {
    text_.shrink_to_fit();
    cellEnds_.shrink_to_fit();
    rowEnds_.shrink_to_fit();
}

} // namespace duva
