// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of a measured table, packed: the text of every cell in one
// buffer, and where each cell and each row ends. A cell costs its text and
// four bytes (a string a cell cost over thirty), so a large file of numbers
// takes about its own size once read.
//
// Rows are read as views (Row); a cell is handed out as a std::string copy,
// short enough to live inside the string for numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace duva {

class CellRows {
  public:
    class Row {
      public:
        std::size_t size() const { return end_ - begin_; }
        bool empty() const { return begin_ == end_; }
        std::string operator[](std::size_t column) const {
            return std::string(rows_->Cell(begin_ + column));
        }
        std::string_view View(std::size_t column) const { return rows_->Cell(begin_ + column); }
        std::string back() const { return (*this)[size() - 1]; }
        std::vector<std::string> ToStrings() const;

        class Iterator {
          public:
            std::string operator*() const { return std::string(rows_->Cell(cell_)); }
            Iterator& operator++() {
                ++cell_;
                return *this;
            }
            bool operator!=(const Iterator& other) const { return cell_ != other.cell_; }

          private:
            friend class Row;
            Iterator(const CellRows* rows, std::size_t cell) : rows_(rows), cell_(cell) {}
            const CellRows* rows_;
            std::size_t cell_;
        };
        Iterator begin() const { return {rows_, begin_}; }
        Iterator end() const { return {rows_, end_}; }

      private:
        friend class CellRows;
        Row(const CellRows* rows, std::size_t begin, std::size_t end)
            : rows_(rows), begin_(begin), end_(end) {}
        const CellRows* rows_;
        std::size_t begin_, end_; // cell indices
    };

    std::size_t size() const { return rowEnds_.size() - first_; }
    bool empty() const { return size() == 0; }
    Row operator[](std::size_t row) const;
    Row front() const { return (*this)[0]; }

    class Iterator {
      public:
        Row operator*() const { return (*rows_)[row_]; }
        Iterator& operator++() {
            ++row_;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return row_ != other.row_; }

      private:
        friend class CellRows;
        Iterator(const CellRows* rows, std::size_t row) : rows_(rows), row_(row) {}
        const CellRows* rows_;
        std::size_t row_;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

    // Appends a row. Throws std::length_error past 4 GB of text or 2^32
    // cells (the file limits keep far below).
    void push_back(const std::vector<std::string>& cells);
    // Drops the first row (a units row under the header).
    void pop_front();
    // The first `count` rows (all when fewer), as a table of their own.
    CellRows Head(std::size_t count) const;
    // A cell's text to change in place, keeping its length.
    std::span<char> MutableCell(std::size_t row, std::size_t column);
    // Gives back the room kept for more rows.
    void shrink_to_fit();

  private:
    std::string_view Cell(std::size_t cell) const;
    std::size_t RowBegin(std::size_t row) const;

    std::string text_;
    std::vector<std::uint32_t> cellEnds_; // end of each cell in text_
    std::vector<std::uint32_t> rowEnds_;  // end of each row in cellEnds_
    std::size_t first_ = 0;               // rows dropped from the front
};

} // namespace duva
