#include "sst_builder.h"

#include <algorithm>
#include <vector>

namespace {
constexpr std::uint16_t kSst = 0x00FC;
constexpr std::uint16_t kContinue = 0x003C;
constexpr std::uint16_t kExtSst = 0x00FF;

bool NeedsWideChars(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; });
}

struct Bucket {
    std::uint32_t streamOffset;
    std::uint16_t recordOffset;
};
} // namespace

std::uint32_t SstBuilder::Add(const QString& text) {
    ++total_;
    const auto it = index_.constFind(text);
    if (it != index_.constEnd())
        return *it;
    const auto i = static_cast<std::uint32_t>(strings_.size());
    index_.insert(text, i);
    strings_.append(text);
    return i;
}

void SstBuilder::WriteTo(biff::BiffStream& stream) const {
    using namespace biff;
    const qsizetype sstStart = stream.Position();
    const int n = static_cast<int>(strings_.size());
    const int perBucket = std::max(8, (n + 127) / 128);

    std::vector<QByteArray> records;
    qsizetype doneBytes = 0; // bytes of the finished records, headers included
    QByteArray body;
    auto flush = [&] {
        doneBytes += 4 + body.size();
        records.push_back(body);
        body.clear();
    };
    std::vector<Bucket> buckets;

    PutU32(body, total_);
    PutU32(body, UniqueCount());
    for (int i = 0; i < n; ++i) {
        const QString& s = strings_[i];
        const bool wide = NeedsWideChars(s);
        const int charSize = wide ? 2 : 1;
        const int headerAndFirst = 3 + (s.isEmpty() ? 0 : charSize);
        if (body.size() + headerAndFirst > kMaxRecordBody)
            flush();
        if (i % perBucket == 0)
            buckets.push_back({static_cast<std::uint32_t>(sstStart + doneBytes + 4 + body.size()),
                               static_cast<std::uint16_t>(4 + body.size())});
        PutU16(body, static_cast<std::uint16_t>(s.size()));
        PutU8(body, wide ? 1 : 0);
        qsizetype pos = 0;
        for (;;) {
            const qsizetype room = (kMaxRecordBody - body.size()) / charSize;
            const qsizetype chunk = std::min(s.size() - pos, room);
            for (qsizetype k = pos; k < pos + chunk; ++k) {
                if (wide)
                    PutU16(body, s[k].unicode());
                else
                    PutU8(body, static_cast<std::uint8_t>(s[k].unicode()));
            }
            pos += chunk;
            if (pos >= s.size())
                break;
            flush();
            PutU8(body, wide ? 1 : 0);
        }
    }
    flush();

    for (std::size_t r = 0; r < records.size(); ++r)
        stream.Record(r == 0 ? kSst : kContinue, records[r]);

    QByteArray ext;
    PutU16(ext, static_cast<std::uint16_t>(perBucket));
    for (const Bucket& b : buckets) {
        PutU32(ext, b.streamOffset);
        PutU16(ext, b.recordOffset);
        PutU16(ext, 0);
    }
    stream.Record(kExtSst, ext);
}
