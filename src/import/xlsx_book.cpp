// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/xlsx_book.h"

#include "model/measured_table.h"
#include "model/model_text.h"
#include "model/read_cancel.h"

#include <gsf/gsf-infile-zip.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-utils.h>
#include <libxml/xmlreader.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace duva {
namespace {

// An uncompressed part larger than this is refused (a zip bomb would
// otherwise take the memory).
constexpr gsf_off_t kPartLimit = 256LL * 1024 * 1024;
// Cells a sheet may give the table, empty ones between them included.
constexpr size_t kCellLimit = 20u * 1000 * 1000;

[[noreturn]] void NotAWorkbook() {
    throw TableError(ModelText::Tr("Excel のブック (.xlsx) として読めません"));
}

struct GObjectUnref {
    void operator()(void* object) const {
        if (object)
            g_object_unref(object);
    }
};
using InputPtr = std::unique_ptr<GsfInput, GObjectUnref>;
using InfilePtr = std::unique_ptr<GsfInfile, GObjectUnref>;

class Package {
  public:
    explicit Package(const std::string& path) {
        gsf_init();
        GError* error = nullptr;
        input_.reset(gsf_input_stdio_new(path.c_str(), &error));
        if (error)
            g_error_free(error);
        if (!input_)
            NotAWorkbook();
        error = nullptr;
        zip_.reset(gsf_infile_zip_new(input_.get(), &error));
        if (error)
            g_error_free(error);
        if (!zip_)
            NotAWorkbook();
    }

    // The bytes of the part at `name` ("xl/workbook.xml"); std::nullopt
    // when there is none.
    std::optional<std::string> Part(const std::string& name) const {
        GsfInfile* folder = zip_.get();
        InfilePtr held; // keeps the folders opened below the root
        InputPtr part;
        size_t start = 0;
        while (true) {
            const size_t slash = name.find('/', start);
            const std::string piece = name.substr(start, slash - start);
            GsfInput* child = gsf_infile_child_by_name(folder, piece.c_str());
            if (!child)
                return std::nullopt;
            if (slash == std::string::npos) {
                part.reset(child);
                break;
            }
            if (!GSF_IS_INFILE(child)) {
                g_object_unref(child);
                return std::nullopt;
            }
            held.reset(GSF_INFILE(child));
            folder = held.get();
            start = slash + 1;
        }
        const gsf_off_t size = gsf_input_size(part.get());
        if (size < 0 || size > kPartLimit)
            throw TableError(ModelText::Tr("シートが大きすぎます"));
        std::string bytes(size_t(size), '\0');
        if (size > 0 &&
            !gsf_input_read(part.get(), size_t(size), reinterpret_cast<guint8*>(bytes.data())))
            NotAWorkbook();
        return bytes;
    }

  private:
    InputPtr input_;
    InfilePtr zip_;
};

// A streaming reader over one XML part.
class Xml {
  public:
    explicit Xml(const std::string& bytes)
        : reader_(xmlReaderForMemory(bytes.data(), int(bytes.size()), nullptr, nullptr,
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING)) {
        if (!reader_ || bytes.size() > size_t(INT32_MAX))
            NotAWorkbook();
    }
    ~Xml() { xmlFreeTextReader(reader_); }
    Xml(const Xml&) = delete;
    Xml& operator=(const Xml&) = delete;

    // The next node; false at the end. A broken part throws.
    bool Next() {
        const int got = xmlTextReaderRead(reader_);
        if (got < 0)
            NotAWorkbook();
        return got == 1;
    }
    bool IsStart() const { return xmlTextReaderNodeType(reader_) == XML_READER_TYPE_ELEMENT; }
    bool IsEnd() const { return xmlTextReaderNodeType(reader_) == XML_READER_TYPE_END_ELEMENT; }
    bool IsEmptyElement() const { return xmlTextReaderIsEmptyElement(reader_) == 1; }
    bool IsText() const {
        const int type = xmlTextReaderNodeType(reader_);
        return type == XML_READER_TYPE_TEXT || type == XML_READER_TYPE_SIGNIFICANT_WHITESPACE ||
               type == XML_READER_TYPE_WHITESPACE || type == XML_READER_TYPE_CDATA;
    }
    // The element's name without its namespace prefix.
    std::string Name() const {
        const xmlChar* name = xmlTextReaderConstLocalName(reader_);
        return name ? reinterpret_cast<const char*>(name) : "";
    }
    std::string Value() const {
        const xmlChar* value = xmlTextReaderConstValue(reader_);
        return value ? reinterpret_cast<const char*>(value) : "";
    }
    // An attribute by its local name, whatever its namespace ("r:id").
    std::string Attribute(const char* localName) const {
        std::string found;
        if (xmlTextReaderMoveToFirstAttribute(reader_) == 1) {
            do {
                const xmlChar* name = xmlTextReaderConstLocalName(reader_);
                if (name && std::strcmp(reinterpret_cast<const char*>(name), localName) == 0) {
                    found = Value();
                    break;
                }
            } while (xmlTextReaderMoveToNextAttribute(reader_) == 1);
            xmlTextReaderMoveToElement(reader_);
        }
        return found;
    }
    int Depth() const { return xmlTextReaderDepth(reader_); }

  private:
    xmlTextReaderPtr reader_;
};

// A relationship target as a part name: absolute targets ("/xl/...") from
// the package root, others from `folder` ("xl/"), "../" going up.
std::string PartName(const std::string& folder, const std::string& target) {
    std::string path = !target.empty() && target[0] == '/' ? target.substr(1) : folder + target;
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string piece =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (piece == "..") {
            if (!pieces.empty())
                pieces.pop_back();
        } else if (!piece.empty() && piece != ".") {
            pieces.push_back(piece);
        }
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    std::string out;
    for (const std::string& p : pieces)
        out += (out.empty() ? "" : "/") + p;
    return out;
}

std::string FolderOf(const std::string& part) {
    const size_t slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// The relationships part of `part` ("xl/_rels/workbook.xml.rels").
std::string RelationshipsOf(const std::string& part) {
    const size_t slash = part.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : part.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? part : part.substr(slash + 1);
    return folder + "_rels/" + name + ".rels";
}

struct Relationship {
    std::string type; // its last path piece: "officeDocument", "worksheet", ...
    std::string part; // the target as a part name
};

std::map<std::string, Relationship> Relationships(const Package& package, const std::string& of) {
    std::map<std::string, Relationship> out;
    const std::optional<std::string> bytes = package.Part(RelationshipsOf(of));
    if (!bytes)
        return out;
    Xml xml(*bytes);
    const std::string folder = FolderOf(of);
    while (xml.Next()) {
        if (!xml.IsStart() || xml.Name() != "Relationship")
            continue;
        std::string type = xml.Attribute("Type");
        type = type.substr(type.rfind('/') + 1);
        if (xml.Attribute("TargetMode") == "External")
            continue;
        out[xml.Attribute("Id")] = {type, PartName(folder, xml.Attribute("Target"))};
    }
    return out;
}

struct Book {
    std::string workbook; // its part name
    std::vector<std::string> names, parts;
    std::string sharedStrings; // part name, empty when none
};

Book OpenBook(const Package& package) {
    Book book;
    for (const auto& [id, r] : Relationships(package, ""))
        if (r.type == "officeDocument")
            book.workbook = r.part;
    if (book.workbook.empty())
        book.workbook = "xl/workbook.xml";
    const std::optional<std::string> bytes = package.Part(book.workbook);
    if (!bytes)
        NotAWorkbook();
    const std::map<std::string, Relationship> rels = Relationships(package, book.workbook);
    for (const auto& [id, r] : rels)
        if (r.type == "sharedStrings")
            book.sharedStrings = r.part;
    Xml xml(*bytes);
    while (xml.Next()) {
        if (!xml.IsStart() || xml.Name() != "sheet")
            continue;
        const auto found = rels.find(xml.Attribute("id"));
        book.names.push_back(xml.Attribute("name"));
        book.parts.push_back(found == rels.end() ? std::string() : found->second.part);
    }
    if (book.names.empty())
        NotAWorkbook();
    return book;
}

// The text of the element the reader is on (<si>, <is>): its <t> texts,
// rich-text runs joined, phonetic guides (<rPh>) left out. Leaves the
// reader on the element's end.
std::string StringItem(Xml& xml) {
    std::string text;
    if (xml.IsEmptyElement())
        return text;
    const int depth = xml.Depth();
    bool inText = false;
    int phonetic = 0;
    while (xml.Next()) {
        if (xml.IsEnd() && xml.Depth() == depth)
            break;
        if (xml.IsStart() && !xml.IsEmptyElement()) {
            if (xml.Name() == "rPh")
                ++phonetic;
            else if (xml.Name() == "t")
                inText = true;
        } else if (xml.IsEnd()) {
            if (xml.Name() == "rPh")
                --phonetic;
            else if (xml.Name() == "t")
                inText = false;
        } else if (xml.IsText() && inText && phonetic == 0) {
            text += xml.Value();
        }
    }
    return text;
}

std::vector<std::string> SharedStrings(const Package& package, const std::string& part) {
    std::vector<std::string> strings;
    if (part.empty())
        return strings;
    const std::optional<std::string> bytes = package.Part(part);
    if (!bytes)
        return strings;
    Xml xml(*bytes);
    while (xml.Next())
        if (xml.IsStart() && xml.Name() == "si")
            strings.push_back(StringItem(xml));
    return strings;
}

// "BC12" -> column 54 (0-based), row 11 (0-based); false when it is none.
bool CellAddress(const std::string& ref, long& row, long& column) {
    size_t i = 0;
    column = 0;
    while (i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z' && i < 3)
        column = column * 26 + (ref[i++] - 'A' + 1);
    row = 0;
    const size_t digits = i;
    while (i < ref.size() && ref[i] >= '0' && ref[i] <= '9' && i - digits < 7)
        row = row * 10 + (ref[i++] - '0');
    if (i != ref.size() || digits == 0 || i == digits || row < 1 || row > 1048576 || column > 16384)
        return false;
    --row;
    --column;
    return true;
}

// The bytes of sheet `sheet` (0-based) of the book.
std::string SheetPart(const Package& package, const Book& book, int sheet) {
    if (sheet < 0 || size_t(sheet) >= book.parts.size())
        throw TableError(duva::ModelText::Tr("そのシートはありません"));
    std::optional<std::string> bytes =
        book.parts[size_t(sheet)].empty() ? std::nullopt : package.Part(book.parts[size_t(sheet)]);
    if (!bytes)
        throw TableError(duva::ModelText::Tr("シートを読めません"));
    return std::move(*bytes);
}

// A sheet's cells as they are read; a sheet that would hold more than
// kCellLimit cells (empty ones between them included) is refused.
class SheetCells {
  public:
    // `text` into the cell at `row` and `column`; an empty text leaves it
    // as it is.
    void Put(long row, long column, std::string text, bool isText) {
        if (text.empty())
            return;
        if (size_t(row) >= out_.rows.size()) {
            out_.rows.resize(size_t(row) + 1);
            out_.rowHasText.resize(size_t(row) + 1, false);
        }
        auto& cellsOfRow = out_.rows[size_t(row)];
        if (size_t(column) >= cellsOfRow.size()) {
            cells_ += size_t(column) + 1 - cellsOfRow.size();
            if (cells_ > kCellLimit)
                throw TableError(duva::ModelText::Tr("シートが大きすぎます"));
            cellsOfRow.resize(size_t(column) + 1);
        }
        cellsOfRow[size_t(column)] = std::move(text);
        if (isText)
            out_.rowHasText[size_t(row)] = true;
    }
    XlsxCells Take() { return std::move(out_); }

  private:
    XlsxCells out_;
    size_t cells_ = 0;
};

// The 0-based row a <row> element starts: its r attribute, else the row
// after `row`.
long RowStart(const Xml& xml, long row) {
    const std::string r = xml.Attribute("r");
    char* end = nullptr;
    const long number = r.empty() ? row + 2 : std::strtol(r.c_str(), &end, 10);
    if ((!r.empty() && *end != '\0') || number < 1 || number > 1048576)
        NotAWorkbook();
    return number - 1;
}

// The cell's <v> or <is>, read up to the cell's end; std::nullopt when it
// has neither.
std::optional<std::string> CellValue(Xml& xml) {
    const int depth = xml.Depth();
    std::string value;
    bool inValue = false, hasValue = false;
    while (xml.Next()) {
        if (xml.IsEnd() && xml.Depth() == depth)
            break;
        if (xml.IsStart() && xml.Name() == "is") {
            value = StringItem(xml);
            hasValue = true;
        } else if (xml.IsStart() && xml.Name() == "v" && !xml.IsEmptyElement()) {
            inValue = hasValue = true;
        } else if (xml.IsEnd() && xml.Name() == "v") {
            inValue = false;
        } else if (inValue && xml.IsText()) {
            value += xml.Value();
        }
    }
    if (!hasValue)
        return std::nullopt;
    return value;
}

// A cell's value as its type (the t attribute) gives it: an index into the
// shared strings, a string, an error, a boolean, or else a number.
void PutValue(SheetCells& cells, long row, long column, const std::string& type,
              const std::string& value, const std::vector<std::string>& shared) {
    if (type == "s") {
        char* end = nullptr;
        const unsigned long index = std::strtoul(value.c_str(), &end, 10);
        if (value.empty() || *end != '\0' || index >= shared.size())
            NotAWorkbook();
        cells.Put(row, column, shared[index], true);
    } else if (type == "inlineStr" || type == "str" || type == "e") {
        cells.Put(row, column, value, true);
    } else if (type == "b") {
        cells.Put(row, column, value == "1" ? "TRUE" : "FALSE", true);
    } else {
        cells.Put(row, column, value, false);
    }
}

} // namespace

std::vector<std::string> XlsxSheetNames(const std::string& path) {
    const Package package(path);
    return OpenBook(package).names;
}

XlsxCells ReadXlsxSheet(const std::string& path, int sheet) {
    const Package package(path);
    const Book book = OpenBook(package);
    const std::string bytes = SheetPart(package, book, sheet);
    const std::vector<std::string> shared = SharedStrings(package, book.sharedStrings);

    SheetCells cells;
    long row = -1, column = -1;
    Xml xml(bytes);
    while (xml.Next()) {
        PollReadCancel();
        if (!xml.IsStart())
            continue;
        const std::string name = xml.Name();
        if (name == "row") {
            row = RowStart(xml, row);
            column = -1;
            continue;
        }
        if (name != "c" || row < 0)
            continue;
        long cellRow = row, cellColumn = column + 1;
        const std::string ref = xml.Attribute("r");
        if (!ref.empty() && !CellAddress(ref, cellRow, cellColumn))
            NotAWorkbook();
        column = cellColumn;
        row = cellRow;
        const std::string type = xml.Attribute("t");
        if (xml.IsEmptyElement())
            continue;
        if (const std::optional<std::string> value = CellValue(xml))
            PutValue(cells, row, column, type, *value, shared);
    }
    return cells.Take();
}

} // namespace duva
