// Byte-level writer of a BIFF8 record stream: little-endian fields into a
// record body, and whole records (2-byte id, 2-byte body size, body) into the
// stream. A BIFF8 record body holds at most 8224 bytes; longer data goes on
// in CONTINUE records, which the caller lays out (see SstBuilder).
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace biff {

inline constexpr int kMaxRecordBody = 8224;

// Little-endian field writers for record bodies.
void PutU8(QByteArray& body, std::uint8_t v);
void PutU16(QByteArray& body, std::uint16_t v);
void PutU32(QByteArray& body, std::uint32_t v);
void PutDouble(QByteArray& body, double v); // IEEE 754 binary64
// UTF-16LE code units of `text`, two bytes each.
void PutUtf16(QByteArray& body, const QString& text);
// ShortXLUnicodeString: 1-byte length, 1-byte flags (1 = UTF-16LE), chars.
// `text` must hold at most 255 code units.
void PutShortString(QByteArray& body, const QString& text);

class BiffStream {
  public:
    // Appends one record; the body must not exceed kMaxRecordBody.
    void Record(std::uint16_t id, const QByteArray& body);
    void Record(std::uint16_t id) { Record(id, QByteArray()); }

    // Stream offset of the next record.
    qsizetype Position() const { return bytes_.size(); }
    // Overwrites four bytes at `offset` (a field written before its value was
    // known, such as a sheet's stream offset).
    void PatchU32(qsizetype offset, std::uint32_t v);

    const QByteArray& Bytes() const { return bytes_; }

  private:
    QByteArray bytes_;
};

} // namespace biff
