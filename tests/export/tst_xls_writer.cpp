// SPDX-License-Identifier: GPL-3.0-or-later
// The .xls files are read back with libfreexl, a reader written
// independently of this writer.
#include "export/export_error.h"
#include "export/sheet_data.h"
#include "export/sheet_file.h"
#include "export/xls_writer.h"

#include <QTemporaryDir>
#include <QTest>

#include <freexl.h>

#include <cstdint>

namespace {

// One BIFF record: its id, the position of its header in the stream, and its body without the four
// header bytes.
struct Record {
    std::uint16_t id;
    qsizetype offset;
    QByteArray body;
};

// Splits a BIFF stream into its records, stopping at the padding.
QList<Record> Records(const QByteArray& stream) {
    QList<Record> out;
    qsizetype pos = 0;
    // A header is two 16-bit numbers, id and body size, low byte first. For 3C 00 05 00 the id is
    // 0x003C and the size 5, so the next record starts nine bytes on. Fewer than four remaining
    // bytes cannot hold a header and end the loop.
    while (pos + 4 <= stream.size()) {
        const auto* p = reinterpret_cast<const unsigned char*>(stream.constData() + pos);
        const std::uint16_t id = p[0] | (p[1] << 8);
        const int size = p[2] | (p[3] << 8);
        // Both must be zero: a record with an empty body but a real id is kept.
        if (id == 0 && size == 0)
            break;
        out.append({id, pos, stream.mid(pos + 4, size)});
        pos += 4 + size;
    }
    return out;
}

// Reads four bytes, low byte first. The top byte is made unsigned before the shift, since a value
// of 0x80 or more would otherwise run into the sign bit of an int. The caller must make sure that
// at + 4 lies within the array.
std::uint32_t U32(const QByteArray& b, int at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

// An open freexl handle on a file written by SheetFile::Save.
class ReadBack {
  public:
    // The result is only stored, so a test has to check rc and handle before it reads any cell.
    explicit ReadBack(const QString& path) {
        rc = freexl_open(QFile::encodeName(path).constData(), &handle);
    }
    // The handle stays null if freexl_open did not provide one, and then there is nothing to
    // close.
    ~ReadBack() {
        if (handle)
            freexl_close(handle);
    }
    // A copy would close the same handle a second time.
    ReadBack(const ReadBack&) = delete;
    ReadBack& operator=(const ReadBack&) = delete;

    // A failed lookup gives type 0, which is none of the FREEXL_CELL types the tests compare with.
    // Text in the result belongs to the open handle, so it must be used while the ReadBack object
    // lives.
    FreeXL_CellValue Cell(unsigned row, unsigned short col) const {
        FreeXL_CellValue v{};
        if (freexl_get_cell_value(handle, row, col, &v) != FREEXL_OK)
            v.type = 0;
        return v;
    }

    int rc = 0;
    const void* handle = nullptr;
};

} // namespace

// Writes sheets as .xls and reads them back through libfreexl, and looks into the raw record
// stream where the reader would hide how the data was laid out. Files go into one shared
// directory, so each test uses its own file name.
class TestXlsWriter : public QObject {
    Q_OBJECT
  private slots:
    void reportSheetReadsBack();
    void largeSheetNeedsSstContinue();
    void emptySheet();
    void formatLimitsAreRefused();

  private:
    QString SaveToTemp(const SheetData& sheet, const QString& name);
    QTemporaryDir dir_;
};

// SheetFile::Save chooses the format from the extension, so the name given here must end in .xls,
// in either case.
QString TestXlsWriter::SaveToTemp(const SheetData& sheet, const QString& name) {
    const QString path = dir_.filePath(name);
    SheetFile::Save(sheet, path);
    return path;
}

void TestXlsWriter::reportSheetReadsBack() {
    SheetData sheet;
    sheet.PasteText(
        QStringLiteral("39\tドナー準位ΔEd=39(meV)\t\t\t\t\t\n"
                       "1E16\tドナー密度Nd=1e16(cm^-3)\t\t\t\t\t\n"
                       "\t\t\t\t\t\t\n"
                       "温度Ｔ(K)\t電子濃度n(cm^-3)\t正孔濃度p(cm^-3)\tフェルミ準位(eV)\t"
                       "バンドギャップ(eV)\t\t\n"
                       "999.9000000001588\t0.039\t-8.617E-5\t2.8E19\t1.17\t\t\n"
                       "温度Ｔ(K)\tx,\"y\"\t\t\t\t\t\n"));
    const QString path = SaveToTemp(sheet, QStringLiteral("report.XLS")); // upper-case extension

    ReadBack xl(path);
    QCOMPARE(xl.rc, FREEXL_OK);
    QVERIFY(xl.handle);
    unsigned int info = 0;
    QCOMPARE(freexl_get_info(xl.handle, FREEXL_BIFF_VERSION, &info), FREEXL_OK);
    QCOMPARE(info, unsigned(FREEXL_BIFF_VER_8));
    QCOMPARE(freexl_get_info(xl.handle, FREEXL_BIFF_CODEPAGE, &info), FREEXL_OK);
    QCOMPARE(info, unsigned(FREEXL_BIFF_UTF16LE));
    QCOMPARE(freexl_get_info(xl.handle, FREEXL_BIFF_SHEET_COUNT, &info), FREEXL_OK);
    QCOMPARE(info, 1u);
    QCOMPARE(freexl_get_info(xl.handle, FREEXL_BIFF_STRING_COUNT, &info), FREEXL_OK);
    // Nine cells hold text, but the temperature title appears in both row 3 and row 5, which
    // leaves eight different strings.
    QCOMPARE(info, 8u); // the repeated title is stored once
    const char* name = nullptr;
    QCOMPARE(freexl_get_worksheet_name(xl.handle, 0, &name), FREEXL_OK);
    QCOMPARE(QString::fromUtf8(name), QStringLiteral("Sheet1"));
    // Dimensions and cells are read from the active worksheet, so one must be selected before
    // either is asked for.
    QCOMPARE(freexl_select_active_worksheet(xl.handle, 0), FREEXL_OK);
    unsigned int rows = 0;
    unsigned short cols = 0;
    QCOMPARE(freexl_worksheet_dimensions(xl.handle, &rows, &cols), FREEXL_OK);
    // Both are counts, one above the last used index. The tabs after column 4 add no columns.
    QCOMPARE(rows, 6u); // rows 0..5 and columns 0..4 are used
    QCOMPARE(cols, static_cast<unsigned short>(5));

    const struct {
        unsigned row;
        unsigned short col;
        double number;
    } numbers[] = {{0, 0, 39.0},  {1, 0, 1e16},      {4, 0, 999.9000000001588},
                   {4, 1, 0.039}, {4, 2, -8.617e-5}, {4, 3, 2.8e19},
                   {4, 4, 1.17}};
    for (const auto& n : numbers) {
        const FreeXL_CellValue v = xl.Cell(n.row, n.col);
        QCOMPARE(int(v.type), FREEXL_CELL_DOUBLE);
        QCOMPARE(v.value.double_value, n.number); // bit-exact
    }
    const struct {
        unsigned row;
        unsigned short col;
        const char* text;
    } texts[] = {{0, 1, "ドナー準位ΔEd=39(meV)"},
                 {1, 1, "ドナー密度Nd=1e16(cm^-3)"},
                 {3, 0, "温度Ｔ(K)"},
                 {3, 4, "バンドギャップ(eV)"},
                 {5, 0, "温度Ｔ(K)"},
                 {5, 1, "x,\"y\""}};
    for (const auto& t : texts) {
        const FreeXL_CellValue v = xl.Cell(t.row, t.col);
        // This type means that the text came from the shared string table and not from the cell
        // record itself. The comma and quotes of the last entry must come back unescaped, unlike
        // in a CSV file.
        QCOMPARE(int(v.type), FREEXL_CELL_SST_TEXT);
        QCOMPARE(QString::fromUtf8(v.value.text_value), QString::fromUtf8(t.text));
    }
    // Row 2 is blank throughout, and column 2 of row 5 lies right of its last text. Both are
    // inside the 6 by 5 area, so the reader reports an empty cell instead of an error.
    QCOMPARE(int(xl.Cell(2, 0).type), FREEXL_CELL_NULL);
    QCOMPARE(int(xl.Cell(5, 2).type), FREEXL_CELL_NULL);
}

void TestXlsWriter::largeSheetNeedsSstContinue() {
    // 4000 distinct texts (narrow and wide alternately) plus two long ones
    // that cannot fit one record: the table runs over many CONTINUE records,
    // with strings split across record boundaries in both character widths.
    // (libfreexl 1.0.6 misreads any string that spans three or more records,
    // so both long strings are kept below two records' worth.)
    SheetData sheet;
    QString clip;
    for (int r = 0; r < 1000; ++r) {
        // The row number goes into all four labels, which makes every one of the 4000 texts
        // distinct and keeps the shared table from merging any.
        clip += QStringLiteral("ascii-%1\t温度%1ケルビン\tlabel-%1-x\tフェルミ準位%1\n").arg(r);
    }
    sheet.PasteText(clip);
    const QString longNarrow = QStringLiteral("abcdefghij").repeated(830); // 8300 bytes
    // Seven UTF-16 units repeated 680 times are 4760 units, or 9520 bytes at two bytes each, which
    // is more than the 8224 one record holds.
    const QString longWide = QStringLiteral("電子濃度ΔEd").repeated(680);  // 8160 bytes
    // The paste filled rows 0 to 999, so row 1000 is the first free one.
    sheet.SetCell(1000, 0, SheetData::CellFromPiece(longNarrow));
    sheet.SetCell(1000, 1, SheetData::CellFromPiece(longWide));

    // The bare workbook stream is built here, without the OLE2 container around it, so that its
    // records can be walked directly.
    const QByteArray stream = XlsWriter::BuildWorkbookStream(sheet);
    const QList<Record> records = Records(stream);
    int continues = 0;
    for (const Record& r : records) {
        // 8224 bytes is the largest body that BIFF8 allows in a record; anything longer has to go
        // on in a CONTINUE record, id 0x003C.
        QVERIFY(r.body.size() <= 8224);
        continues += r.id == 0x003C;
    }
    QVERIFY2(continues >= 10, qPrintable(QString::number(continues)));
    // Neither long string fits one record, so no record holds either whole.
    QByteArray wideBytes;
    // Wide strings are stored as UTF-16 with the low byte first, so the search pattern is built in
    // the same order.
    for (QChar c : longWide)
        wideBytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    for (const Record& r : records) {
        QVERIFY(!r.body.contains(longNarrow.toLatin1()));
        QVERIFY(!r.body.contains(wideBytes));
    }
    // BOUNDSHEET points at the worksheet's BOF.
    for (const Record& r : records) {
        if (r.id == 0x0085) {
            // The first four bytes of the body are an offset from the start of the stream. The BOF
            // found there starts with its id, 0x0809. Six bytes in, past the header and the
            // version, is the type, where 0x0010 means a worksheet; this tells it from the BOF
            // that opens the workbook.
            const qsizetype at = U32(r.body, 0);
            QCOMPARE(stream.mid(at, 2), QByteArray("\x09\x08", 2));
            QCOMPARE(stream.mid(at + 6, 2), QByteArray("\x10\x00", 2));
        }
    }

    const QString path = SaveToTemp(sheet, QStringLiteral("large.xls"));
    ReadBack xl(path);
    QCOMPARE(xl.rc, FREEXL_OK);
    QVERIFY(xl.handle);
    unsigned int info = 0;
    QCOMPARE(freexl_get_info(xl.handle, FREEXL_BIFF_STRING_COUNT, &info), FREEXL_OK);
    // The 4000 pasted labels plus the two long strings.
    QCOMPARE(info, 4002u);
    QCOMPARE(freexl_select_active_worksheet(xl.handle, 0), FREEXL_OK);
    // Every label is read back, because a split handled wrongly at one record boundary would
    // garble the strings that follow it.
    for (int r = 0; r < 1000; ++r) {
        const QString expected[4] = {
            QStringLiteral("ascii-%1").arg(r), QStringLiteral("温度%1ケルビン").arg(r),
            QStringLiteral("label-%1-x").arg(r), QStringLiteral("フェルミ準位%1").arg(r)};
        for (int c = 0; c < 4; ++c) {
            const FreeXL_CellValue v = xl.Cell(r, c);
            QCOMPARE(int(v.type), FREEXL_CELL_SST_TEXT);
            QCOMPARE(QString::fromUtf8(v.value.text_value), expected[c]);
        }
    }
    QCOMPARE(QString::fromUtf8(xl.Cell(1000, 0).value.text_value), longNarrow);
    QCOMPARE(QString::fromUtf8(xl.Cell(1000, 1).value.text_value), longWide);
}

void TestXlsWriter::emptySheet() {
    SheetData sheet;
    // This is the text that an empty table exports: 1000 lines, but not one filled cell.
    sheet.PasteText(QStringLiteral("\t\t\t\t\t\t\n").repeated(1000));
    ReadBack xl(SaveToTemp(sheet, QStringLiteral("empty.xls")));
    QCOMPARE(xl.rc, FREEXL_OK);
    QVERIFY(xl.handle);
    const char* name = nullptr;
    QCOMPARE(freexl_get_worksheet_name(xl.handle, 0, &name), FREEXL_OK);
    QCOMPARE(QString::fromUtf8(name), QStringLiteral("Sheet1"));
    QCOMPARE(freexl_select_active_worksheet(xl.handle, 0), FREEXL_OK);
    // Starting from 99 shows that the zeros below really came from the reader.
    unsigned int rows = 99;
    unsigned short cols = 99;
    QCOMPARE(freexl_worksheet_dimensions(xl.handle, &rows, &cols), FREEXL_OK);
    QCOMPARE(rows, 0u);
    QCOMPARE(cols, static_cast<unsigned short>(0));
}

void TestXlsWriter::formatLimitsAreRefused() {
    SheetData wide;
    // Columns count from 0, so index 256 is the 257th column, one more than the format has.
    wide.SetCell(0, 256, SheetData::CellFromPiece(QStringLiteral("x")));
    try {
        XlsWriter::BuildWorkbookStream(wide);
        QFAIL("no error");
    } catch (const ExportError& e) {
        QVERIFY(e.Message().contains(QStringLiteral("256")));
    }
    SheetData tall;
    // Likewise row index 65536 is one past the last row, 65535.
    tall.SetCell(65536, 0, SheetData::CellFromPiece(QStringLiteral("1")));
    QVERIFY_THROWS_EXCEPTION(ExportError, XlsWriter::BuildWorkbookStream(tall));
    SheetData longText;
    // A cell holds at most 32767 characters, and this text has one more.
    longText.SetCell(0, 0, SheetData::CellFromPiece(QString(32768, QLatin1Char('a'))));
    QVERIFY_THROWS_EXCEPTION(ExportError, XlsWriter::BuildWorkbookStream(longText));
    SheetData corner; // the last cell the format holds
    // Row, column and text length are all at their largest allowed value at once, so a limit check
    // that is off by one would throw here.
    corner.SetCell(65535, 255, SheetData::CellFromPiece(QString(32767, QLatin1Char('a'))));
    QVERIFY_THROWS_NO_EXCEPTION(XlsWriter::BuildWorkbookStream(corner));
}

QTEST_GUILESS_MAIN(TestXlsWriter)
#include "tst_xls_writer.moc"
