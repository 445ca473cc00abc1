#include "biff_stream.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace biff {

void PutU8(QByteArray& body, std::uint8_t v) {
    body.append(static_cast<char>(v));
}

void PutU16(QByteArray& body, std::uint16_t v) {
    body.append(static_cast<char>(v & 0xFF));
    body.append(static_cast<char>(v >> 8));
}

void PutU32(QByteArray& body, std::uint32_t v) {
    PutU16(body, static_cast<std::uint16_t>(v & 0xFFFF));
    PutU16(body, static_cast<std::uint16_t>(v >> 16));
}

void PutDouble(QByteArray& body, double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    PutU32(body, static_cast<std::uint32_t>(bits & 0xFFFFFFFFu));
    PutU32(body, static_cast<std::uint32_t>(bits >> 32));
}

void PutUtf16(QByteArray& body, const QString& text) {
    for (const QChar ch : text)
        PutU16(body, ch.unicode());
}

void PutShortString(QByteArray& body, const QString& text) {
    PutU8(body, static_cast<std::uint8_t>(text.size()));
    PutU8(body, 0x01);
    PutUtf16(body, text);
}

void BiffStream::Record(std::uint16_t id, const QByteArray& body) {
    if (body.size() > kMaxRecordBody)
        throw std::logic_error("BIFF record body exceeds 8224 bytes");
    PutU16(bytes_, id);
    PutU16(bytes_, static_cast<std::uint16_t>(body.size()));
    bytes_.append(body);
}

void BiffStream::PatchU32(qsizetype offset, std::uint32_t v) {
    QByteArray field;
    PutU32(field, v);
    std::memcpy(bytes_.data() + offset, field.constData(), 4);
}

} // namespace biff
