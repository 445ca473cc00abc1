// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/measured_table.h"
#include "model/model_text.h"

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

std::string Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return std::string(s);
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
        } else if (c == '"' && Trim(cell).empty()) {
            quoted = wasQuoted = true;
            cell.clear();
        } else if (c == sep) {
            cells.push_back(wasQuoted ? cell : Trim(cell));
            cell.clear();
            wasQuoted = false;
        } else {
            cell += c;
        }
    }
    cells.push_back(wasQuoted ? cell : Trim(cell));
    return cells;
}

bool IsNumber(const std::string& cell) {
    double value;
    return TryParseNumber(cell, value);
}

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return s;
}

// "n(cm^-3)" -> name "n", unit "cm^-3"; "T [K]" -> "t", "k".
void SplitName(const std::string& header, std::string& name, std::string& unit) {
    std::string h = Lower(Trim(header));
    unit.clear();
    const size_t open = h.find_first_of("([");
    if (open != std::string::npos) {
        const size_t close = h.find_first_of(")]", open);
        unit = Trim(h.substr(open + 1, (close == std::string::npos ? h.size() : close) - open - 1));
        h = Trim(h.substr(0, open));
    }
    h.erase(std::remove(h.begin(), h.end(), ' '), h.end());
    name = h;
}

bool OneOf(const std::string& s, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return s == n; });
}

// A resistivity in Ohm m rather than Ohm cm: "ohm m", "Ω·m", "ohm-m".
bool IsOhmMetre(const std::string& unit) {
    return !unit.empty() && unit.back() == 'm' && unit.find("cm") == std::string::npos;
}

// A unit an uncertainty of a measured quantity can have: none, percent, a
// density, a Hall coefficient or a resistivity. A column named like an
// uncertainty with another unit holds something else, as "sigma(S/cm)", a
// conductivity, does.
bool IsUncertaintyUnit(const std::string& unit) {
    return unit.empty() || unit == "%" ||
           OneOf(unit, {"cm^-3", "cm-3", "1/cm^3", "1/cm3", "m^-3", "m-3", "1/m^3", "1/m3",
                        "cm^3/c", "cm3/c", "m^3/c", "m3/c"}) ||
           unit.find("ohm") != std::string::npos || unit.find("Ω") != std::string::npos;
}

// `message` (translated, with %1 for the row, %2 for the column and %3 for
// the cell's text) about one cell: "5 行目の 2 列目「abc」は数値ではありません".
std::string CellMessage(const std::string& message, int row, int column, const std::string& text) {
    return ModelText::Fill(message, {std::to_string(row), std::to_string(column + 1), text});
}

} // namespace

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
        throw TableError(ModelText::Tr("ファイルが空です"));
    const std::optional<std::string> text = DecodeTableText(bytes);
    if (!text)
        throw TableError(
            ModelText::Tr("テキストの表ではありません (UTF-8 でも Shift_JIS でもありません)"));

    // Lines with their numbers, blank lines and # comments left out.
    std::vector<std::pair<int, std::string_view>> lines;
    std::string_view rest = *text;
    for (int number = 1; !rest.empty(); ++number) {
        size_t end = rest.find_first_of("\r\n");
        std::string_view line = rest.substr(0, end);
        if (end == std::string_view::npos)
            rest = {};
        else
            rest.remove_prefix(end + (rest.substr(end, 2) == "\r\n" ? 2 : 1));
        const std::string trimmed = Trim(line);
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
    if (any('\t'))
        separator = Separator::Tab;
    else if (any(','))
        separator = Separator::Comma;
    else if (any(';'))
        separator = Separator::Semicolon;

    MeasuredTable table;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string> cells = SplitLine(lines[i].second, separator);
        if (i == 0 && std::any_of(cells.begin(), cells.end(), [](const std::string& c) {
                return !c.empty() && !IsNumber(c);
            })) {
            table.header = std::move(cells);
            continue;
        }
        table.rows.push_back(std::move(cells));
        table.rowNumbers.push_back(lines[i].first);
    }
    const bool twoColumns = std::any_of(table.rows.begin(), table.rows.end(),
                                        [](const auto& r) { return r.size() >= 2; });
    if (!twoColumns)
        throw TableError(ModelText::Tr("温度と測定値の 2 列以上ある行がありません"));
    return table;
}

std::optional<ColumnChoice> RecogniseColumns(const std::vector<std::string>& header,
                                             std::optional<QuantityKind> wanted) {
    ColumnChoice choice;
    choice.temperatureColumn = choice.quantityColumn = -1;
    for (int i = 0; i < int(header.size()); ++i) {
        std::string name, unit;
        SplitName(header[size_t(i)], name, unit);
        if (choice.temperatureColumn < 0 &&
            (OneOf(name, {"t", "temp", "temperature", "温度"}) || name == "t/k")) {
            choice.temperatureColumn = i;
            choice.temperatureUnit = OneOf(unit, {"c", "°c", "℃", "degc", "deg c"})
                                         ? TemperatureUnit::Celsius
                                         : TemperatureUnit::Kelvin;
            if (OneOf(name, {"温度"}) && header[size_t(i)].find("℃") != std::string::npos)
                choice.temperatureUnit = TemperatureUnit::Celsius;
            continue;
        }
        const bool perMetre = OneOf(unit, {"m^-3", "m-3", "1/m^3", "1/m3", "m^3/c", "m3/c"});
        if (choice.quantityColumn < 0) {
            std::optional<QuantityKind> kind;
            if (OneOf(name, {"n", "電子濃度", "electrondensity"}))
                kind = QuantityKind::Electrons;
            else if (OneOf(name, {"p", "正孔濃度", "holedensity"}))
                kind = QuantityKind::Holes;
            else if (OneOf(name, {"rh", "r_h", "hall", "ホール係数"}))
                kind = QuantityKind::Hall;
            else if (wanted == QuantityKind::Resistivity &&
                     OneOf(name, {"rho", "ρ", "resistivity", "抵抗率"}))
                kind = QuantityKind::Resistivity;
            if (kind && (!wanted || *kind == *wanted)) {
                choice.quantityColumn = i;
                choice.quantity = *kind;
                choice.unit = (*kind == QuantityKind::Resistivity ? IsOhmMetre(unit) : perMetre)
                                  ? QuantityUnit::PerCubicMetre
                                  : QuantityUnit::PerCubicCentimetre;
                continue;
            }
        }
        if (choice.uncertaintyColumn < 0 && IsUncertaintyUnit(unit) &&
            OneOf(name, {"err", "error", "sigma", "σ", "uncertainty", "誤差", "dn", "dp", "drh",
                         "δn", "δp"})) {
            choice.uncertaintyColumn = i;
            choice.uncertainty = unit == "%" ? UncertaintyKind::Percent : UncertaintyKind::Absolute;
        }
    }
    if (choice.temperatureColumn < 0 || choice.quantityColumn < 0)
        return std::nullopt;
    return choice;
}

MeasuredSeries ReadMeasuredSeries(const MeasuredTable& table, const ColumnChoice& choice) {
    MeasuredSeries series;
    series.carrier = choice.quantity == QuantityKind::Holes ? MeasuredQuantity::Holes
                                                            : MeasuredQuantity::Electrons;
    series.quantity = choice.quantity;
    series.hallFactor = choice.hallFactor;
    // cm^-3 per unit of the file; R_H: cm^3/C per unit; rho: Ohm cm per unit.
    double scale = 1.0;
    if (choice.unit == QuantityUnit::PerCubicMetre)
        scale = choice.quantity == QuantityKind::Hall          ? 1e6
                : choice.quantity == QuantityKind::Resistivity ? 100
                                                               : 1e-6;
    int hallSign = 0;
    for (size_t r = 0; r < table.rows.size(); ++r) {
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
                    CellMessage(ModelText::Tr("%1 行目の %2 列目「%3」は数値ではありません"), row,
                                column, cell(column)));
            return value;
        };
        if (cell(choice.temperatureColumn).empty() || cell(choice.quantityColumn).empty()) {
            ++series.skippedEmpty;
            continue;
        }
        double temperature = number(choice.temperatureColumn);
        if (choice.temperatureUnit == TemperatureUnit::Celsius)
            temperature += 273.15;
        const double raw = number(choice.quantityColumn) * scale;
        double density = raw;
        if (choice.quantity == QuantityKind::Hall) {
            const int sign = raw < 0 ? -1 : raw > 0 ? 1 : 0;
            if (sign != 0 && hallSign == 0) {
                hallSign = sign;
                series.carrier = sign < 0 ? MeasuredQuantity::Electrons : MeasuredQuantity::Holes;
            }
            // Every row keeps its sign (a Hall reversal is part of the
            // data); the rows of the other sign are counted.
            if (sign != 0 && sign != hallSign)
                ++series.mixedSign;
            density = sign == 0 ? 0 : choice.hallFactor / (kElementaryCharge * std::fabs(raw));
        }
        const bool zeroHall = choice.quantity == QuantityKind::Hall && raw == 0;
        if (!(temperature > 0) || !(density > 0 || zeroHall) || !std::isfinite(density)) {
            ++series.refusedNonPositive;
            continue;
        }
        MeasuredPoint point{temperature, density, 0};
        if (choice.quantity == QuantityKind::Hall)
            point.hallCoefficient = raw;
        if (choice.uncertaintyColumn >= 0 && !cell(choice.uncertaintyColumn).empty()) {
            const double u = std::fabs(number(choice.uncertaintyColumn));
            if (choice.uncertainty == UncertaintyKind::Percent)
                point.sigma = density * u / 100;
            else if (choice.quantity == QuantityKind::Hall)
                point.sigma = raw == 0 ? 0 : density * (u * scale) / std::fabs(raw);
            else
                point.sigma = u * scale;
            if (!std::isfinite(point.sigma))
                throw TableError(CellMessage(
                    ModelText::Tr("%1 行目の %2 列目「%3」は不確かさとして大きすぎます"), row,
                    choice.uncertaintyColumn, cell(choice.uncertaintyColumn)));
        }
        series.points.push_back(point);
    }
    return series;
}

} // namespace duva
