#include "xls_writer.h"

#include "biff_stream.h"
#include "ole_container.h"
#include "sst_builder.h"

#include <cstdint>
#include <vector>

using namespace biff;

namespace {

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

void WriteSheet(BiffStream& s, const SheetData& sheet, const std::vector<std::uint32_t>& sstIndex) {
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

    {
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
    s.Record(kEof);
}

} // namespace

bool XlsWriter::BuildWorkbookStream(const SheetData& sheet, QByteArray& stream, QString& error) {
    const UsedRange used = sheet.Used();
    if (!used.empty && (used.lastRow >= kMaxRows || used.lastCol >= kMaxColumns)) {
        error = QStringLiteral("表が Excel 97-2003 形式のシートに収まりません（%1 行・%2 列まで）")
                    .arg(kMaxRows)
                    .arg(kMaxColumns);
        return false;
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
            error = QStringLiteral("セルの文字列が長すぎます（1 つのセルは %1 文字まで）")
                        .arg(kMaxTextLength);
            return false;
        }
        sstIndex.push_back(sst.Add(cell.text));
    }

    BiffStream s;
    qsizetype boundSheetOffsetField = 0;
    WriteGlobals(s, sst, boundSheetOffsetField);
    s.PatchU32(boundSheetOffsetField, static_cast<std::uint32_t>(s.Position()));
    WriteSheet(s, sheet, sstIndex);
    stream = s.Bytes();
    return true;
}

bool XlsWriter::Encode(const SheetData& sheet, QByteArray& file, QString& error) {
    QByteArray stream;
    if (!BuildWorkbookStream(sheet, stream, error))
        return false;
    if (stream.size() < kMinWorkbookStream)
        stream.append(QByteArray(kMinWorkbookStream - stream.size(), '\0'));
    return OleContainer::Build(QStringLiteral("Workbook"), stream, file, error);
}
