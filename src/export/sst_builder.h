// Shared string table (SST) of a BIFF8 workbook and its index (EXTSST).
//
// Each distinct text is stored once; cells refer to it by its 0-based index
// (LABELSST). A string is an XLUnicodeString: 2-byte character count, 1-byte
// flags (0: one byte per character, used when every character is below
// U+0100; 1: UTF-16LE), then the characters. When the table outgrows the
// 8224-byte record limit it goes on in CONTINUE records: a string's header and
// first character always stay together, and a string split across records
// starts the CONTINUE record with its flags byte again.
//
// EXTSST divides the strings into buckets of dsst = max(8, ceil(n / 128))
// strings and gives, for the first string of each bucket, its stream offset
// and its offset from the start (header included) of the record holding it.
#pragma once

#include "biff_stream.h"

#include <QHash>
#include <QStringList>

#include <cstdint>

class SstBuilder {
  public:
    // Index of `text`, adding it on its first use; counts every use.
    std::uint32_t Add(const QString& text);

    std::uint32_t TotalCount() const { return total_; }
    std::uint32_t UniqueCount() const { return static_cast<std::uint32_t>(strings_.size()); }

    // Writes SST, its CONTINUE records and EXTSST at the stream's end.
    void WriteTo(biff::BiffStream& stream) const;

  private:
    QHash<QString, std::uint32_t> index_;
    QStringList strings_;
    std::uint32_t total_ = 0;
};
