// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/xls_writer.h"

#include "export/export_error.h"
#include "export/ole_container.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

// Byte-level writer of a BIFF8 record stream: little-endian fields into a
// record body, and whole records (2-byte id, 2-byte body size, body) into the
// stream. A BIFF8 record body holds at most 8224 bytes; longer data goes on
// in CONTINUE records, which the caller lays out (see SstBuilder).

constexpr int kMaxRecordBody = 8224;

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
class SstBuilder {
  public:
    // Index of `text`, adding it on its first use; counts every use.
    std::uint32_t Add(const QString& text);

    std::uint32_t TotalCount() const { return total_; }
    std::uint32_t UniqueCount() const { return static_cast<std::uint32_t>(strings_.size()); }

    // Writes SST, its CONTINUE records and EXTSST at the stream's end.
    void WriteTo(BiffStream& stream) const;

  private:
    QHash<QString, std::uint32_t> index_;
    QStringList strings_;
    std::uint32_t total_ = 0;
};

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

void SstBuilder::WriteTo(BiffStream& stream) const {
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

// Record ids.
constexpr std::uint16_t kBof = 0x0809;
constexpr std::uint16_t kEof = 0x000A;
constexpr std::uint16_t kInterfaceHdr = 0x00E1;
constexpr std::uint16_t kMms = 0x00C1;
constexpr std::uint16_t kInterfaceEnd = 0x00E2;
constexpr std::uint16_t kCodePage = 0x0042;
constexpr std::uint16_t kWindowProtect = 0x0019;
constexpr std::uint16_t kProtect = 0x0012;
constexpr std::uint16_t kPassword = 0x0013;
constexpr std::uint16_t kWindow1 = 0x003D;
constexpr std::uint16_t kBackup = 0x0040;
constexpr std::uint16_t kHideObj = 0x008D;
constexpr std::uint16_t kDateMode = 0x0022;
constexpr std::uint16_t kPrecision = 0x000E;
constexpr std::uint16_t kBookBool = 0x00DA;
constexpr std::uint16_t kFont = 0x0031;
constexpr std::uint16_t kXf = 0x00E0;
constexpr std::uint16_t kStyle = 0x0293;
constexpr std::uint16_t kBoundSheet = 0x0085;
constexpr std::uint16_t kCountry = 0x008C;
constexpr std::uint16_t kCalcMode = 0x000D;
constexpr std::uint16_t kCalcCount = 0x000C;
constexpr std::uint16_t kRefMode = 0x000F;
constexpr std::uint16_t kIteration = 0x0011;
constexpr std::uint16_t kDelta = 0x0010;
constexpr std::uint16_t kSaveRecalc = 0x005F;
constexpr std::uint16_t kPrintHeaders = 0x002A;
constexpr std::uint16_t kPrintGridlines = 0x002B;
constexpr std::uint16_t kGridSet = 0x0082;
constexpr std::uint16_t kGuts = 0x0080;
constexpr std::uint16_t kDefaultRowHeight = 0x0225;
constexpr std::uint16_t kWsBool = 0x0081;
constexpr std::uint16_t kDefColWidth = 0x0055;
constexpr std::uint16_t kDimensions = 0x0200;
constexpr std::uint16_t kRow = 0x0208;
constexpr std::uint16_t kNumber = 0x0203;
constexpr std::uint16_t kLabelSst = 0x00FD;
constexpr std::uint16_t kWindow2 = 0x023E;

constexpr std::uint16_t kCellXf = 15;          // the default cell XF
constexpr std::uint16_t kRowHeightTwips = 270; // 13.5 pt, fits the 11 pt font
constexpr int kRowBlock = 32;
constexpr int kMinWorkbookStream = 4096;

QByteArray U16Body(std::uint16_t v) {
    QByteArray b;
    PutU16(b, v);
    return b;
}

void Bof(BiffStream& s, std::uint16_t substreamType) {
    QByteArray b;
    PutU16(b, 0x0600);        // BIFF8
    PutU16(b, substreamType); // 0x0005 workbook globals, 0x0010 worksheet
    PutU16(b, 0x0DBB);        // build
    PutU16(b, 0x07CC);        // year
    PutU32(b, 0x00000041);    // file history flags
    PutU32(b, 0x00000006);    // lowest BIFF version that can read the file
    s.Record(kBof, b);
}

void Font(BiffStream& s) {
    QByteArray b;
    PutU16(b, 220);    // height in twips (11 pt)
    PutU16(b, 0);      // no italic, strike-out, outline, shadow
    PutU16(b, 0x7FFF); // automatic colour
    PutU16(b, 400);    // normal weight
    PutU16(b, 0);      // no super-/subscript
    PutU8(b, 0);       // no underline
    PutU8(b, 0);       // family: don't care
    PutU8(b, 0x80);    // character set: SHIFTJIS_CHARSET
    PutU8(b, 0);
    PutShortString(b, QStringLiteral("ＭＳ Ｐゴシック"));
    s.Record(kFont, b);
}

void Xf(BiffStream& s, bool styleXf, std::uint8_t usedAttributes) {
    QByteArray b;
    PutU16(b, 0);                         // font 0
    PutU16(b, 0);                         // number format 0: General
    PutU16(b, styleXf ? 0xFFF5 : 0x0001); // locked; style XF, or cell XF with parent 0
    PutU8(b, 0x20);                       // general horizontal, bottom vertical alignment
    PutU8(b, 0);                          // no rotation
    PutU8(b, 0);                          // no indent, context reading order
    PutU8(b, usedAttributes);
    PutU32(b, 0);      // no borders
    PutU32(b, 0);      // no border colours, no fill pattern
    PutU16(b, 0x20C0); // pattern colours: system foreground 0x40, background 0x41
    s.Record(kXf, b);
}

void WriteGlobals(BiffStream& s, const SstBuilder& sst, qsizetype& boundSheetOffsetField) {
    Bof(s, 0x0005);
    s.Record(kInterfaceHdr, U16Body(1200));
    s.Record(kMms, U16Body(0));
    s.Record(kInterfaceEnd);
    s.Record(kCodePage, U16Body(1200)); // UTF-16
    s.Record(kWindowProtect, U16Body(0));
    s.Record(kProtect, U16Body(0));
    s.Record(kPassword, U16Body(0));
    {
        QByteArray b;
        PutU16(b, 0); // window left, top (twips)
        PutU16(b, 0);
        PutU16(b, 0x4000); // width, height
        PutU16(b, 0x2000);
        PutU16(b, 0x0038); // horizontal and vertical scroll bars, sheet tabs
        PutU16(b, 0);      // active sheet
        PutU16(b, 0);      // first visible tab
        PutU16(b, 1);      // selected sheets
        PutU16(b, 600);    // tab bar width ratio (per mille)
        s.Record(kWindow1, b);
    }
    s.Record(kBackup, U16Body(0));
    s.Record(kHideObj, U16Body(0));
    s.Record(kDateMode, U16Body(0));  // 1900 date system
    s.Record(kPrecision, U16Body(1)); // full precision
    s.Record(kBookBool, U16Body(0));
    for (int i = 0; i < 4; ++i) // font indexes 0..3 (index 4 is never used)
        Font(s);
    Xf(s, true, 0x00); // 0: Normal style
    for (int i = 1; i < 15; ++i)
        Xf(s, true, 0xF4);
    Xf(s, false, 0x00); // 15: default cell format
    {
        QByteArray b;
        PutU16(b, 0x8000); // built-in style of XF 0
        PutU8(b, 0);       // Normal
        PutU8(b, 0xFF);
        s.Record(kStyle, b);
    }
    {
        QByteArray b;
        boundSheetOffsetField = s.Position() + 4;
        PutU32(b, 0); // stream offset of the sheet's BOF, patched later
        PutU8(b, 0);  // visible
        PutU8(b, 0);  // worksheet
        PutU8(b, 6);
        PutU8(b, 0); // one byte per character
        b.append("Sheet1");
        s.Record(kBoundSheet, b);
    }
    {
        QByteArray b;
        PutU16(b, 81); // Japan
        PutU16(b, 81);
        s.Record(kCountry, b);
    }
    sst.WriteTo(s);
    s.Record(kEof);
}

// The worksheet's settings up to its DIMENSIONS record.
void WriteSheetSettings(BiffStream& s, const SheetData& sheet) {
    Bof(s, 0x0010);
    s.Record(kCalcMode, U16Body(1));
    s.Record(kCalcCount, U16Body(100));
    s.Record(kRefMode, U16Body(1));
    s.Record(kIteration, U16Body(0));
    {
        QByteArray b;
        PutDouble(b, 0.001);
        s.Record(kDelta, b);
    }
    s.Record(kSaveRecalc, U16Body(1));
    s.Record(kPrintHeaders, U16Body(0));
    s.Record(kPrintGridlines, U16Body(0));
    s.Record(kGridSet, U16Body(1));
    {
        QByteArray b;
        PutU32(b, 0);
        PutU32(b, 0);
        s.Record(kGuts, b);
    }
    {
        QByteArray b;
        PutU16(b, 0);
        PutU16(b, kRowHeightTwips);
        s.Record(kDefaultRowHeight, b);
    }
    s.Record(kWsBool, U16Body(0x04C1));
    s.Record(kDefColWidth, U16Body(8));
    {
        const UsedRange used = sheet.Used();
        QByteArray b;
        PutU32(b, used.empty ? 0 : used.firstRow);
        PutU32(b, used.empty ? 0 : used.lastRow + 1);
        PutU16(b, used.empty ? 0 : used.firstCol);
        PutU16(b, used.empty ? 0 : used.lastCol + 1);
        PutU16(b, 0);
        s.Record(kDimensions, b);
    }
}

// The cells in blocks of rows: each block's ROW records, then its cells (a
// number, or a text as its index into the shared strings).
void WriteCells(BiffStream& s, const SheetData& sheet, const std::vector<std::uint32_t>& sstIndex) {
    const auto& cells = sheet.Cells();
    auto it = cells.begin();
    std::size_t cellIndex = 0;
    while (it != cells.end()) {
        const int block = it->first.first / kRowBlock;
        auto blockEnd = it;
        while (blockEnd != cells.end() && blockEnd->first.first / kRowBlock == block)
            ++blockEnd;
        for (auto r = it; r != blockEnd;) {
            const int row = r->first.first;
            const int firstCol = r->first.second;
            int lastCol = firstCol;
            for (; r != blockEnd && r->first.first == row; ++r)
                lastCol = r->first.second;
            QByteArray b;
            PutU16(b, static_cast<std::uint16_t>(row));
            PutU16(b, static_cast<std::uint16_t>(firstCol));
            PutU16(b, static_cast<std::uint16_t>(lastCol + 1));
            PutU16(b, kRowHeightTwips);
            PutU16(b, 0);
            PutU16(b, 0);
            PutU16(b, 0x0100); // flags: the bit that is always set
            PutU16(b, kCellXf);
            s.Record(kRow, b);
        }
        for (auto c = it; c != blockEnd; ++c, ++cellIndex) {
            QByteArray b;
            PutU16(b, static_cast<std::uint16_t>(c->first.first));
            PutU16(b, static_cast<std::uint16_t>(c->first.second));
            PutU16(b, kCellXf);
            if (c->second.kind == SheetCell::Kind::Number) {
                PutDouble(b, c->second.number);
                s.Record(kNumber, b);
            } else {
                PutU32(b, sstIndex[cellIndex]);
                s.Record(kLabelSst, b);
            }
        }
        it = blockEnd;
    }
}

// The sheet's window: grid lines, headers, the first row and column shown.
void WriteWindow2(BiffStream& s) {
    QByteArray b;
    PutU16(b, 0x06B6); // grid lines, headers, zeros, outline symbols, selected, paged
    PutU16(b, 0);      // top row
    PutU16(b, 0);      // left column
    PutU16(b, 0x0040); // grid line colour: automatic
    PutU16(b, 0);
    PutU16(b, 0); // zoom in page-break preview: default
    PutU16(b, 0); // zoom in normal view: default
    PutU32(b, 0);
    s.Record(kWindow2, b);
}

void WriteSheet(BiffStream& s, const SheetData& sheet, const std::vector<std::uint32_t>& sstIndex) {
    WriteSheetSettings(s, sheet);
    WriteCells(s, sheet, sstIndex);
    WriteWindow2(s);
    s.Record(kEof);
}

} // namespace

QByteArray XlsWriter::BuildWorkbookStream(const SheetData& sheet) {
    const UsedRange used = sheet.Used();
    if (!used.empty && (used.lastRow >= kMaxRows || used.lastCol >= kMaxColumns)) {
        throw ExportError(
            QCoreApplication::translate(
                "ExportError", "表が Excel 97-2003 形式のシートに収まりません（%1 行・%2 列まで）")
                .arg(kMaxRows)
                .arg(kMaxColumns));
    }
    SstBuilder sst;
    std::vector<std::uint32_t> sstIndex;
    sstIndex.reserve(sheet.Cells().size());
    for (const auto& [key, cell] : sheet.Cells()) {
        if (cell.kind == SheetCell::Kind::Number) {
            sstIndex.push_back(0);
            continue;
        }
        if (cell.text.size() > kMaxTextLength) {
            throw ExportError(
                QCoreApplication::translate("ExportError",
                                            "セルの文字列が長すぎます（1 つのセルは %1 文字まで）")
                    .arg(kMaxTextLength));
        }
        sstIndex.push_back(sst.Add(cell.text));
    }

    BiffStream s;
    qsizetype boundSheetOffsetField = 0;
    WriteGlobals(s, sst, boundSheetOffsetField);
    s.PatchU32(boundSheetOffsetField, static_cast<std::uint32_t>(s.Position()));
    WriteSheet(s, sheet, sstIndex);
    return s.Bytes();
}

QByteArray XlsWriter::Encode(const SheetData& sheet) {
    QByteArray stream = BuildWorkbookStream(sheet);
    if (stream.size() < kMinWorkbookStream)
        stream.append(QByteArray(kMinWorkbookStream - stream.size(), '\0'));
    return duva::OleContainer(QStringLiteral("Workbook"), stream);
}
