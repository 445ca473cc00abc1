// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/measured_file.h"
#include "import/xlsx_book.h"
#include "model/model_text.h"
#include "model/read_cancel.h"

#include <freexl.h>
#include <ixion/address.hpp>
#include <ixion/cell_access.hpp>
#include <ixion/model_context.hpp>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/document.hpp>
#include <orcus/spreadsheet/factory.hpp>
#include <orcus/spreadsheet/sheet.hpp>

#include <cstdio>
#include <memory>

// The reasons below are the model's messages (model_text.h): the window and
// the tools show them in the language they set.

namespace duva {
namespace {

enum class Kind { Text, Xls, Xlsx, Ods };

Kind KindOf(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return Kind::Text;
    std::string suffix = path.substr(dot + 1);
    for (char& c : suffix)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    if (suffix == "xls")
        return Kind::Xls;
    if (suffix == "xlsx")
        return Kind::Xlsx;
    if (suffix == "ods")
        return Kind::Ods;
    return Kind::Text;
}

// Only a regular file of a sane size is read (regular_file.h): a pipe or a
// device would hold the reader, a huge file the memory. The spreadsheet
// libraries open the file by its name after this look.
void CheckMeasuredFile(const std::string& path) {
    if (const FileRefusal refusal = CheckRegularFile(path, kMeasuredFileLimit);
        refusal != FileRefusal::None)
        throw TableError(FileRefusalText(refusal));
}

std::string ReadAll(const std::string& path) {
    RegularFile file(path, kMeasuredFileLimit);
    std::string bytes;
    if (const FileRefusal refusal = file.ReadAll(bytes); refusal != FileRefusal::None)
        throw TableError(FileRefusalText(refusal));
    return bytes;
}

std::string NumberText(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

// Rows of cells into a table: the first row is the header when a cell of it
// is text, rows with no cell at all are left out.
MeasuredTable FromCells(std::vector<std::vector<std::string>> cells,
                        const std::vector<bool>& rowHasText) {
    MeasuredTable table;
    size_t first = 0;
    while (first < cells.size() && cells[first].empty())
        ++first;
    for (size_t r = first; r < cells.size(); ++r) {
        duva::PollReadCancel();
        auto& row = cells[r];
        while (!row.empty() && row.back().empty())
            row.pop_back();
        if (row.empty())
            continue;
        if (r == first && rowHasText[r]) {
            table.header = std::move(row);
            continue;
        }
        table.rows.push_back(row);
        std::vector<std::string>().swap(row); // the packed copy is kept
        table.rowNumbers.push_back(int(r) + 1);
    }
    if (table.rows.empty())
        throw TableError(duva::ModelText::Tr("シートに測定値の行がありません"));
    TakeUnitsRow(table);
    TakeDecimalCommaCells(table);
    return table;
}

struct XlsHandle {
    const void* handle = nullptr;
    ~XlsHandle() {
        if (handle)
            freexl_close(handle);
    }
};

void OpenXls(const std::string& path, XlsHandle& xls) {
    if (freexl_open(path.c_str(), &xls.handle) != FREEXL_OK)
        throw TableError(duva::ModelText::Tr("Excel 97-2003 のブックとして読めません"));
}

std::vector<std::string> XlsSheetNames(const std::string& path) {
    XlsHandle xls;
    OpenXls(path, xls);
    unsigned int count = 0;
    freexl_get_info(xls.handle, FREEXL_BIFF_SHEET_COUNT, &count);
    std::vector<std::string> names;
    for (unsigned short i = 0; i < count; ++i) {
        const char* name = nullptr;
        names.emplace_back(
            freexl_get_worksheet_name(xls.handle, i, &name) == FREEXL_OK && name ? name : "");
    }
    return names;
}

MeasuredTable ReadXls(const std::string& path, int sheet) {
    XlsHandle xls;
    OpenXls(path, xls);
    if (freexl_select_active_worksheet(xls.handle, static_cast<unsigned short>(sheet)) != FREEXL_OK)
        throw TableError(duva::ModelText::Tr("そのシートはありません"));
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(xls.handle, &rows, &columns) != FREEXL_OK)
        throw TableError(duva::ModelText::Tr("シートを読めません"));
    std::vector<std::vector<std::string>> cells(rows);
    std::vector<bool> text(rows, false);
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            duva::PollReadCancel();
            FreeXL_CellValue value;
            std::string cell;
            if (freexl_get_cell_value(xls.handle, r, c, &value) == FREEXL_OK) {
                switch (value.type) {
                case FREEXL_CELL_INT:
                    cell = std::to_string(value.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    cell = NumberText(value.value.double_value);
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    cell = value.value.text_value ? value.value.text_value : "";
                    text[r] = text[r] || !cell.empty();
                    break;
                default: // dates and times are no temperatures or densities
                    break;
                }
            }
            cells[r].push_back(std::move(cell));
        }
    }
    return FromCells(std::move(cells), text);
}

struct OrcusBook {
    orcus::spreadsheet::document document{orcus::spreadsheet::range_size_t{1048576, 16384}};

    OrcusBook(const std::string& path, Kind kind) {
        orcus::spreadsheet::import_factory factory{document};
        try {
            if (kind == Kind::Ods) {
                orcus::orcus_ods reader(&factory);
                reader.read_file(path);
            } else {
                orcus::orcus_xlsx reader(&factory);
                reader.read_file(path);
            }
        } catch (const std::exception&) {
            throw TableError(
                kind == Kind::Ods
                    ? duva::ModelText::Tr("OpenDocument の表計算ファイルとして読めません")
                    : duva::ModelText::Tr("Excel のブック (.xlsx) として読めません"));
        }
    }
};

std::vector<std::string> OrcusSheetNames(const std::string& path, Kind kind) {
    OrcusBook book(path, kind);
    std::vector<std::string> names;
    for (size_t i = 0; i < book.document.get_sheet_count(); ++i)
        names.emplace_back(book.document.get_sheet_name(orcus::spreadsheet::sheet_t(i)));
    return names;
}

MeasuredTable ReadOrcus(const std::string& path, Kind kind, int sheet) {
    OrcusBook book(path, kind);
    if (sheet < 0 || size_t(sheet) >= book.document.get_sheet_count())
        throw TableError(duva::ModelText::Tr("そのシートはありません"));
    const ixion::abs_range_t range =
        book.document.get_sheet(orcus::spreadsheet::sheet_t(sheet))->get_data_range();
    if (!range.valid() || range.first.row < 0 || range.first.column < 0)
        throw TableError(duva::ModelText::Tr("シートに測定値の行がありません"));
    const ixion::model_context& context = book.document.get_model_context();
    const int rows = range.last.row + 1, columns = range.last.column + 1;
    std::vector<std::vector<std::string>> cells(static_cast<size_t>(rows));
    std::vector<bool> text(static_cast<size_t>(rows), false);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            duva::PollReadCancel();
            std::string cell;
            const ixion::cell_access access =
                context.get_cell_access(ixion::abs_address_t(sheet, r, c));
            switch (access.get_value_type()) {
            case ixion::cell_value_t::numeric:
                cell = NumberText(access.get_numeric_value());
                break;
            case ixion::cell_value_t::string:
                cell = std::string(access.get_string_value());
                text[size_t(r)] = text[size_t(r)] || !cell.empty();
                break;
            default:
                break;
            }
            cells[size_t(r)].push_back(std::move(cell));
        }
    }
    return FromCells(std::move(cells), text);
}

} // namespace

std::vector<std::string> MeasuredSheetNames(const std::string& path) {
    CheckMeasuredFile(path);
    switch (const Kind kind = KindOf(path)) {
    case Kind::Xls:
        return XlsSheetNames(path);
    case Kind::Xlsx:
        return XlsxSheetNames(path);
    case Kind::Ods:
        return OrcusSheetNames(path, kind);
    case Kind::Text:
        break;
    }
    return {std::string()};
}

MeasuredTable ReadMeasuredFile(const std::string& path, int sheet) {
    CheckMeasuredFile(path);
    switch (const Kind kind = KindOf(path)) {
    case Kind::Xls:
        return ReadXls(path, sheet);
    case Kind::Xlsx: {
        XlsxCells cells = ReadXlsxSheet(path, sheet);
        return FromCells(std::move(cells.rows), cells.rowHasText);
    }
    case Kind::Ods:
        return ReadOrcus(path, kind, sheet);
    case Kind::Text:
        break;
    }
    if (sheet != 0)
        throw TableError(duva::ModelText::Tr("そのシートはありません"));
    return ParseMeasuredTable(ReadAll(path));
}

} // namespace duva
