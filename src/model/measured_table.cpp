// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/measured_table.h"
#include "model/model_text.h"
#include "model/read_cancel.h"

#include "model/numtext.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <memory>

namespace duva {
namespace {

bool IsValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        size_t extra = 0;
        if (c >= 0xC2 && c <= 0xDF)
            extra = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            extra = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            extra = 3;
        else if (c >= 0x80)
            return false;
        if (s.size() - i <= extra)
            return false;
        for (size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += extra + 1;
    }
    return true;
}

std::optional<std::string> FromShiftJis(std::string_view s) {
    iconv_t cd = iconv_open("UTF-8", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::unique_ptr<void, int (*)(iconv_t)> guard(cd, &iconv_close);
    std::string out(s.size() * 3 / 2 + 16, '\0');
    char* in = const_cast<char*>(s.data());
    size_t inLeft = s.size();
    char* dst = out.data();
    size_t outLeft = out.size();
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &dst, &outLeft) != static_cast<size_t>(-1))
            continue;
        if (errno != E2BIG)
            return std::nullopt;
        const size_t used = out.size() - outLeft;
        out.resize(out.size() * 2);
        dst = out.data() + used;
        outLeft = out.size() - used;
    }
    out.resize(out.size() - outLeft);
    return out;
}

enum class Separator { Tab, Comma, Semicolon, Blank };

// One line in cells; comma fields may be quoted as CSV quotes them.
std::vector<std::string> SplitLine(std::string_view line, Separator separator) {
    std::vector<std::string> cells;
    if (separator == Separator::Blank) {
        size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
                ++i;
            const size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t')
                ++i;
            if (i > start)
                cells.emplace_back(line.substr(start, i - start));
        }
        return cells;
    }
    const char sep = separator == Separator::Tab ? '\t' : separator == Separator::Comma ? ',' : ';';
    std::string cell;
    bool quoted = false, wasQuoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"' && TrimBlanks(cell).empty()) {
            quoted = wasQuoted = true;
            cell.clear();
        } else if (c == sep) {
            cells.push_back(wasQuoted ? cell : TrimBlanks(cell));
            cell.clear();
            wasQuoted = false;
        } else {
            cell += c;
        }
    }
    cells.push_back(wasQuoted ? cell : TrimBlanks(cell));
    return cells;
}

bool IsNumber(const std::string& cell) {
    double value;
    return TryParseNumber(cell, value);
}

// "25,185", "-1,5e-3", ",5": a number written with a decimal comma.
bool IsDecimalCommaNumber(const std::string& cell) {
    const size_t comma = cell.find(',');
    if (comma == std::string::npos || cell.find(',', comma + 1) != std::string::npos)
        return false;
    std::string point = cell;
    point[comma] = '.';
    return IsNumber(point) && point.find_first_of("0123456789") < point.size();
}

// `message` (translated, with %1 for the row, %2 for the column and %3 for
// the cell's text) about one cell: "5 行目の 2 列目「abc」は数値ではありません".
std::string CellMessage(const std::string& message, int row, int column, const std::string& text) {
    return ModelText::Fill(message, {std::to_string(row), std::to_string(column + 1), text});
}

} // namespace

void TakeDecimalCommaCells(MeasuredTable& table) {
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const CellRows::Row row = table.rows[r];
        for (std::size_t c = 0; c < row.size(); ++c) {
            PollReadCancel();
            if (IsDecimalCommaNumber(row[c])) {
                std::span<char> cell = table.rows.MutableCell(r, c);
                *std::find(cell.begin(), cell.end(), ',') = '.';
                table.decimalComma = true;
            }
        }
    }
}

std::string TrimBlanks(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return std::string(s);
}

std::optional<std::string> DecodeTableText(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos)
        return std::nullopt;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    if (IsValidUtf8(bytes))
        return std::string(bytes);
    return FromShiftJis(bytes);
}

MeasuredTable ParseMeasuredTable(std::string_view bytes) {
    if (bytes.empty())
        throw TableError(duva::ModelText::Tr("ファイルが空です"));
    const std::optional<std::string> text = DecodeTableText(bytes);
    if (!text)
        throw TableError(duva::ModelText::Tr(
            "テキストの表ではありません (UTF-8 でも Shift_JIS でもありません)"));

    // Lines with their numbers, blank lines and # comments left out.
    std::vector<std::pair<int, std::string_view>> lines;
    std::string_view rest = *text;
    for (int number = 1; !rest.empty(); ++number) {
        PollReadCancel();
        size_t end = rest.find_first_of("\r\n");
        std::string_view line = rest.substr(0, end);
        if (end == std::string_view::npos)
            rest = {};
        else
            rest.remove_prefix(end + (rest.substr(end, 2) == "\r\n" ? 2 : 1));
        const std::string trimmed = TrimBlanks(line);
        if (!trimmed.empty() && trimmed[0] != '#')
            lines.emplace_back(number, line);
    }

    Separator separator = Separator::Blank;
    const size_t probe = std::min<size_t>(lines.size(), 20);
    const auto any = [&](char c) {
        for (size_t i = 0; i < probe; ++i)
            if (lines[i].second.find(c) != std::string_view::npos)
                return true;
        return false;
    };
    // Every line with a ";": a European file, whose commas are decimal
    // commas.
    const bool semicolons =
        probe > 0 && std::all_of(lines.begin(), lines.begin() + long(probe), [](const auto& line) {
            return line.second.find(';') != std::string_view::npos;
        });
    if (any('\t'))
        separator = Separator::Tab;
    else if (semicolons)
        separator = Separator::Semicolon;
    else if (any(','))
        separator = Separator::Comma;
    else if (any(';'))
        separator = Separator::Semicolon;

    MeasuredTable table;
    for (size_t i = 0; i < lines.size(); ++i) {
        PollReadCancel();
        std::vector<std::string> cells = SplitLine(lines[i].second, separator);
        if (separator == Separator::Semicolon)
            for (std::string& cell : cells)
                if (IsDecimalCommaNumber(cell)) {
                    cell[cell.find(',')] = '.';
                    table.decimalComma = true;
                }
        if (i == 0 && std::any_of(cells.begin(), cells.end(), [](const std::string& c) {
                return !c.empty() && !IsNumber(c);
            })) {
            table.header = std::move(cells);
            continue;
        }
        // Empty cells at a row's end hold nothing, and a row of separators
        // alone is a blank row (as a spreadsheet's empty rows are): neither
        // takes memory, however many separators a file writes.
        while (!cells.empty() && cells.back().empty())
            cells.pop_back();
        if (cells.empty())
            continue;
        table.rows.push_back(cells);
        table.rowNumbers.push_back(lines[i].first);
    }
    table.rows.shrink_to_fit();
    bool twoColumns = false;
    for (const CellRows::Row row : table.rows)
        twoColumns = twoColumns || row.size() >= 2;
    if (!twoColumns)
        throw TableError(duva::ModelText::Tr("温度と測定値の 2 列以上ある行がありません"));
    TakeUnitsRow(table);
    return table;
}

std::string MissingSampleValue(const ColumnChoice& choice) {
    const SampleSheet& s = choice.sample;
    const auto missing = [](double v) { return !(std::isfinite(v) && v > 0); };
    const bool current = choice.quantity == QuantityKind::HallVoltage ||
                         choice.quantity == QuantityKind::SampleVoltage;
    const bool bar = choice.quantity == QuantityKind::SampleVoltage ||
                     choice.quantity == QuantityKind::Resistance;
    const bool thickness = bar || choice.quantity == QuantityKind::HallVoltage ||
                           choice.quantity == QuantityKind::VanDerPauw;
    if (current && missing(s.current))
        return duva::ModelText::Tr("試料電流 I を入力してください");
    if (choice.quantity == QuantityKind::HallVoltage && missing(s.field))
        return duva::ModelText::Tr("磁束密度 B を入力してください");
    if (thickness && missing(s.thickness))
        return duva::ModelText::Tr("試料の厚さ d を入力してください");
    if (bar && missing(s.length))
        return duva::ModelText::Tr("試料の長さ L (電圧端子の間) を入力してください");
    if (bar && missing(s.width))
        return duva::ModelText::Tr("試料の幅 w を入力してください");
    if (choice.quantity == QuantityKind::VanDerPauw && choice.secondColumn < 0)
        return duva::ModelText::Tr("van der Pauw の R_B の列を選んでください");
    return {};
}

MeasuredSeries ReadMeasuredSeries(const MeasuredTable& table, const ColumnChoice& choice) {
    if (const std::string missing = MissingSampleValue(choice); !missing.empty())
        throw TableError(missing);
    MeasuredSeries series;
    series.carrier = choice.quantity == QuantityKind::Holes ? MeasuredQuantity::Holes
                                                            : MeasuredQuantity::Electrons;
    series.quantity = FittedQuantity(choice.quantity);
    series.source = choice.quantity;
    series.hallFactor = choice.hallFactor;
    if (IsRawQuantity(choice.quantity))
        series.sample = choice.sample;
    const bool hall = series.quantity == QuantityKind::Hall;
    // cm^-3 per unit of the file; R_H: cm^3/C per unit; rho: Ohm cm per
    // unit; sigma: S/cm per unit.
    double scale = 1.0;
    if (choice.unit == QuantityUnit::PerCubicMetre)
        switch (choice.quantity) {
        case QuantityKind::Hall:
            scale = 1e6;
            break;
        case QuantityKind::Resistivity:
            scale = 100;
            break;
        case QuantityKind::Conductivity:
            scale = 0.01;
            break;
        default:
            scale = 1e-6;
        }
    const SampleSheet& sample = choice.sample;
    int hallSign = 0;
    double flip = 1; // -1 when the sign choice turns the file's R_H round
    for (size_t r = 0; r < table.rows.size(); ++r) {
        PollReadCancel();
        const auto& cells = table.rows[r];
        const int row = r < table.rowNumbers.size() ? table.rowNumbers[r] : int(r) + 1;
        const auto cell = [&](int column) -> std::string {
            return column >= 0 && size_t(column) < cells.size() ? cells[size_t(column)]
                                                                : std::string();
        };
        const auto number = [&](int column) {
            double value = 0;
            if (!TryParseNumber(cell(column), value) || !std::isfinite(value))
                throw TableError(
                    CellMessage(duva::ModelText::Tr("%1 行目の %2 列目「%3」は数値ではありません"),
                                row, column, cell(column)));
            return value;
        };
        if (cell(choice.temperatureColumn).empty() || cell(choice.quantityColumn).empty() ||
            (choice.quantity == QuantityKind::VanDerPauw && cell(choice.secondColumn).empty())) {
            ++series.skippedEmpty;
            continue;
        }
        double temperature = number(choice.temperatureColumn);
        if (choice.temperatureUnit == TemperatureUnit::Celsius)
            temperature += 273.15;
        // The column's value, and the quantity the fit uses: a density, R_H
        // in cm^3/C or rho in Ohm cm.
        const double raw = number(choice.quantityColumn);
        double value = 0;
        switch (choice.quantity) {
        case QuantityKind::Electrons:
        case QuantityKind::Holes:
        case QuantityKind::Hall:
        case QuantityKind::Resistivity:
            value = raw * scale;
            break;
        case QuantityKind::HallVoltage: {
            double voltage = raw;
            if (choice.offsetColumn >= 0 && !cell(choice.offsetColumn).empty())
                voltage -= number(choice.offsetColumn);
            value = HallCoefficientOfVoltage(voltage * choice.valueScale, sample) * 1e6;
            break;
        }
        case QuantityKind::SampleVoltage:
            value = BarResistivity(raw * choice.valueScale / sample.current, sample) * 100;
            break;
        case QuantityKind::Resistance:
            value = BarResistivity(raw * choice.valueScale, sample) * 100;
            break;
        case QuantityKind::VanDerPauw:
            value = VanDerPauwResistivity(raw * choice.valueScale,
                                          number(choice.secondColumn) * choice.valueScale,
                                          sample.thickness) *
                    100;
            break;
        case QuantityKind::Conductivity:
            value = 1 / (raw * scale);
            break;
        }
        MeasuredPoint point{temperature, value, 0};
        if (hall) {
            if (value != 0 && hallSign == 0) {
                const bool negative = value < 0;
                if ((choice.hallSign == HallSign::NType && !negative) ||
                    (choice.hallSign == HallSign::PType && negative))
                    flip = -1;
                hallSign = value * flip < 0 ? -1 : 1;
                series.carrier =
                    hallSign < 0 ? MeasuredQuantity::Electrons : MeasuredQuantity::Holes;
            }
            value *= flip;
            const int sign = value < 0 ? -1 : value > 0 ? 1 : 0;
            if (sign != 0 && sign != hallSign)
                ++series.mixedSign;
            point.hallCoefficient = value;
            point.density =
                sign == 0 ? 0 : choice.hallFactor / (kElementaryCharge * std::fabs(value));
        }
        const bool good = hall ? std::isfinite(value) && std::isfinite(point.density)
                               : std::isfinite(value) && value > 0;
        if (!(temperature > 0) || !good) {
            ++series.refusedNonPositive;
            continue;
        }
        if (choice.uncertaintyColumn >= 0 && !cell(choice.uncertaintyColumn).empty()) {
            const double u = std::fabs(number(choice.uncertaintyColumn));
            // A density's or rho's own unit; a Hall density and the raw
            // quantities carry the relative uncertainty of their column.
            const bool relative = hall || IsRawQuantity(choice.quantity);
            if (point.density == 0)
                point.sigma = 0;
            else if (choice.uncertainty == UncertaintyKind::Percent)
                point.sigma = point.density * u / 100;
            else if (relative)
                point.sigma = point.density * u / std::fabs(raw);
            else
                point.sigma = u * scale;
            if (!std::isfinite(point.sigma))
                throw TableError(CellMessage(
                    duva::ModelText::Tr("%1 行目の %2 列目「%3」は不確かさとして大きすぎます"), row,
                    choice.uncertaintyColumn, cell(choice.uncertaintyColumn)));
        }
        series.points.push_back(point);
    }
    return series;
}

std::vector<MeasuredPoint> SameSignPoints(const MeasuredSeries& series) {
    if (series.quantity != QuantityKind::Hall)
        return series.points;
    const bool negative = series.carrier == MeasuredQuantity::Electrons;
    std::vector<MeasuredPoint> points;
    for (const MeasuredPoint& p : series.points)
        if (negative ? p.hallCoefficient < 0 : p.hallCoefficient > 0)
            points.push_back(p);
    return points;
}

} // namespace duva
