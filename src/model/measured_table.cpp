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

// Turns the bytes of a text file into a table of cells, and chosen columns of that table into
// points in the units the fit uses. ParseMeasuredTable decodes the bytes, numbers the lines, picks
// one separator for the whole file and splits; ReadMeasuredSeries then scales each row, settles
// the Hall sign and adds the uncertainty. File line numbers stay with the rows so that errors can
// name them. Unreadable input ends either stage with a TableError, while rows with empty cells or
// non-positive values are counted and left out.
bool IsValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        size_t extra = 0;
        // C0 and C1 could only begin overlong forms of ASCII, so they fall through to the refusal
        // below.
        if (c >= 0xC2 && c <= 0xDF)
            extra = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            extra = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            extra = 3;
        else if (c >= 0x80)
            return false;
        // A sequence cut off by the end of the text is refused here, which also keeps s[i + k] in
        // bounds; i < s.size() means the subtraction cannot wrap.
        if (s.size() - i <= extra)
            return false;
        for (size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += extra + 1;
    }
    return true;
}

// Converts the whole input or gives nullopt; a partly converted text is never returned.
std::optional<std::string> FromShiftJis(std::string_view s) {
    iconv_t cd = iconv_open("UTF-8", "CP932");
    // iconv_open reports failure as -1, not null, so this test must come before the guard, which
    // would otherwise close an invalid handle.
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::unique_ptr<void, int (*)(iconv_t)> guard(cd, &iconv_close);
    // Two-byte characters usually become three bytes, hence 3/2. Half-width katakana grow from one
    // byte to three, so this is only a first guess and the loop may enlarge it.
    std::string out(s.size() * 3 / 2 + 16, '\0');
    char* in = const_cast<char*>(s.data());
    size_t inLeft = s.size();
    char* dst = out.data();
    size_t outLeft = out.size();
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &dst, &outLeft) != static_cast<size_t>(-1))
            continue;
        // Only a full output buffer can be continued from; an invalid or truncated character ends
        // the conversion.
        if (errno != E2BIG)
            return std::nullopt;
        // The offset is taken before resize, which may move the buffer and leave dst dangling.
        // iconv has already advanced in and inLeft, so the next call resumes where this one
        // stopped.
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
    // A run of blanks is one separator, so this form cannot express an empty cell: "300   1e16"
    // gives two cells.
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
            // Inside quotes a doubled quote is one literal quote and separators are plain text:
            // "a,b",c gives the cells a,b and c.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"' && TrimBlanks(cell).empty()) {
            // A quote opens a quoted cell only when nothing but blanks precedes it, and those
            // blanks are dropped. A quote later in a cell, as in 5", stays as text.
            quoted = wasQuoted = true;
            cell.clear();
        } else if (c == sep) {
            // Blanks inside a quoted cell are kept; unquoted cells are trimmed.
            cells.push_back(wasQuoted ? cell : TrimBlanks(cell));
            cell.clear();
            wasQuoted = false;
        } else {
            cell += c;
        }
    }
    // The last cell has no separator after it, so it is added here; a line ending in a separator
    // thus yields a final empty cell.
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
    // Two commas, as in "1,234,567", rule out a decimal comma. "1,234" passes and reads as 1.234,
    // so callers must know that commas are not grouping digits.
    if (comma == std::string::npos || cell.find(',', comma + 1) != std::string::npos)
        return false;
    std::string point = cell;
    point[comma] = '.';
    return IsNumber(point) && point.find_first_of("0123456789") < point.size();
}

// `message` (translated, with %1 for the row, %2 for the column and %3 for
// the cell's text) about one cell: "5 行目の 2 列目「abc」は数値ではありません".
std::string CellMessage(const std::string& message, int row, int column, const std::string& text) {
    // Columns count from 0 in the code and from 1 in messages; row is already the number to show.
    return ModelText::Fill(message, {std::to_string(row), std::to_string(column + 1), text});
}

using NumberedLine = std::pair<int, std::string_view>;

// Lines with their numbers, blank lines and # comments left out.
std::vector<NumberedLine> NumberedLines(std::string_view text) {
    // The views point into text, which the caller must keep alive as long as the list.
    std::vector<NumberedLine> lines;
    std::string_view rest = text;
    for (int number = 1; !rest.empty(); ++number) {
        PollReadCancel();
        size_t end = rest.find_first_of("\r\n");
        std::string_view line = rest.substr(0, end);
        // Without a line end, end is npos and the substr above has taken all the rest; "\r\n" is
        // consumed as one end so that line numbers match an editor's.
        if (end == std::string_view::npos)
            rest = {};
        else
            rest.remove_prefix(end + (rest.substr(end, 2) == "\r\n" ? 2 : 1));
        // The trimmed copy serves only this test. The untrimmed line is stored because a leading
        // tab marks an empty first cell.
        const std::string trimmed = TrimBlanks(line);
        if (!trimmed.empty() && trimmed[0] != '#')
            lines.emplace_back(number, line);
    }
    return lines;
}

// The separator the first 20 lines write: a tab, else ";" on every line,
// else a comma, else ";" on some line, else blanks.
Separator SeparatorOf(const std::vector<NumberedLine>& lines) {
    Separator separator = Separator::Blank;
    // With no lines the probe is 0 and the result stays Blank; the probe > 0 test is needed below
    // because all_of is true for an empty range.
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
    // The order decides mixed files: if every line looks like "25,1;3,2", semicolon wins before
    // the comma is considered, and the commas are left as decimal commas.
    if (any('\t'))
        separator = Separator::Tab;
    else if (semicolons)
        separator = Separator::Semicolon;
    else if (any(','))
        separator = Separator::Comma;
    else if (any(';'))
        separator = Separator::Semicolon;
    return separator;
}

// The lines' cells into `table`: the first line is the header when a cell
// is not a number; a `;` file's decimal commas become points.
void SplitIntoTable(const std::vector<NumberedLine>& lines, Separator separator,
                    MeasuredTable& table) {
    for (size_t i = 0; i < lines.size(); ++i) {
        PollReadCancel();
        std::vector<std::string> cells = SplitLine(lines[i].second, separator);
        // This runs before the header test; otherwise a first row such as "300;1,5" could be taken
        // for a header because "1,5" is not yet a number.
        if (separator == Separator::Semicolon)
            for (std::string& cell : cells)
                if (IsDecimalCommaNumber(cell)) {
                    cell[cell.find(',')] = '.';
                    table.decimalComma = true;
                }
        // Only the first kept line can be the header, and empty cells do not make it one.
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
        // rows and rowNumbers grow together, so index r means the same row in both; dropped rows
        // must add to neither.
        table.rowNumbers.push_back(lines[i].first);
    }
    table.rows.shrink_to_fit();
}

// The series' kind, carrier and Hall factor, and the sample sheet of a raw
// quantity, before any row is read.
MeasuredSeries EmptySeries(const ColumnChoice& choice) {
    MeasuredSeries series;
    // For a Hall series Electrons is only a starting value, which TakeHallValue replaces at the
    // first non-zero row.
    series.carrier = choice.quantity == QuantityKind::Holes ? MeasuredQuantity::Holes
                                                            : MeasuredQuantity::Electrons;
    series.quantity = FittedQuantity(choice.quantity);
    series.source = choice.quantity;
    series.hallFactor = choice.hallFactor;
    if (IsRawQuantity(choice.quantity))
        series.sample = choice.sample;
    return series;
}

// cm^-3 per unit of the file; R_H: cm^3/C per unit; rho: Ohm cm per
// unit; sigma: S/cm per unit.
double FileUnitScale(const ColumnChoice& choice) {
    double scale = 1.0;
    // PerCubicMetre stands for the SI unit of whichever quantity is chosen: 1e22 m^-3 becomes 1e16
    // cm^-3, 0.02 Ohm m becomes 2 Ohm cm and 50 S/m becomes 0.5 S/cm.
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
    return scale;
}

// One row's cells, read by column: a column the row does not reach is
// empty; a cell that is no finite number throws naming row and column.
class RowCells {
  public:
    RowCells(CellRows::Row cells, int row) : cells_(cells), row_(row) {}
    int RowNumber() const { return row_; }
    std::string Cell(int column) const {
        // A negative column means none was chosen, and rows may be short because trailing empty
        // cells were removed; both read as empty.
        return column >= 0 && size_t(column) < cells_.size() ? cells_[size_t(column)]
                                                             : std::string();
    }
    double Value(int column) const {
        double value = 0;
        // The finite test also stops cells that parse as infinity or NaN.
        if (!TryParseNumber(Cell(column), value) || !std::isfinite(value))
            throw TableError(
                CellMessage(duva::ModelText::Tr("%1 行目の %2 列目「%3」は数値ではありません"),
                            row_, column, Cell(column)));
        return value;
    }

  private:
    CellRows::Row cells_;
    int row_;
};

// The quantity the fit uses from the column's value `raw`: a density, R_H
// in cm^3/C or rho in Ohm cm.
double ValueForFit(const ColumnChoice& choice, double scale, double raw, const RowCells& row) {
    const SampleSheet& sample = choice.sample;
    double value = 0;
    // Direct quantities use the file unit's scale. Voltages and resistances use choice.valueScale
    // and the sample sheet instead, and the factors 1e6 and 100 turn m^3/C and Ohm m into cm^3/C
    // and Ohm cm.
    switch (choice.quantity) {
    case QuantityKind::Electrons:
    case QuantityKind::Holes:
    case QuantityKind::Hall:
    case QuantityKind::Resistivity:
        value = raw * scale;
        break;
    case QuantityKind::HallVoltage: {
        double voltage = raw;
        // The offset is subtracted before scaling, so both columns must share a unit; a row with
        // an empty offset cell keeps its raw voltage.
        if (choice.offsetColumn >= 0 && !row.Cell(choice.offsetColumn).empty())
            voltage -= row.Value(choice.offsetColumn);
        value = HallCoefficientOfVoltage(voltage * choice.valueScale, sample) * 1e6;
        break;
    }
    case QuantityKind::SampleVoltage:
        // Dividing by the current gives a resistance. MissingSampleValue has already refused a
        // zero or absent current.
        value = BarResistivity(raw * choice.valueScale / sample.current, sample) * 100;
        break;
    case QuantityKind::Resistance:
        value = BarResistivity(raw * choice.valueScale, sample) * 100;
        break;
    case QuantityKind::VanDerPauw:
        // ReadMeasuredSeries skips rows whose second cell is empty, so Value throws here only for
        // text that is no finite number.
        value = VanDerPauwResistivity(raw * choice.valueScale,
                                      row.Value(choice.secondColumn) * choice.valueScale,
                                      sample.thickness) *
                100;
        break;
    case QuantityKind::Conductivity:
        // A conductivity of 0.5 S/cm gives 2 Ohm cm; zero gives infinity, which ReadMeasuredSeries
        // then refuses.
        value = 1 / (raw * scale);
        break;
    }
    return value;
}

// The sign of a Hall series, which its first non-zero R_H sets.
struct HallSignState {
    int sign = 0;
    double flip = 1; // -1 when the sign choice turns the file's R_H round
};

// A Hall row's R_H `value` with the series' sign applied, put into `point`
// with its Hall density; the first non-zero row sets the series' carrier
// and a row of the other sign counts as mixed.
void TakeHallValue(const ColumnChoice& choice, HallSignState& state, double& value,
                   MeasuredPoint& point, MeasuredSeries& series) {
    // Runs once per series. With NType chosen and a first R_H of +3, flip becomes -1, sign -1 and
    // the carrier Electrons; a later -2 turns into +2 and counts as mixed.
    if (value != 0 && state.sign == 0) {
        const bool negative = value < 0;
        if ((choice.hallSign == HallSign::NType && !negative) ||
            (choice.hallSign == HallSign::PType && negative))
            state.flip = -1;
        state.sign = value * state.flip < 0 ? -1 : 1;
        series.carrier = state.sign < 0 ? MeasuredQuantity::Electrons : MeasuredQuantity::Holes;
    }
    // The same flip applies to every row, so the rows keep their signs relative to each other.
    value *= state.flip;
    const int sign = value < 0 ? -1 : value > 0 ? 1 : 0;
    if (sign != 0 && sign != state.sign)
        ++series.mixedSign;
    point.hallCoefficient = value;
    // n = r / (e |R_H|): with a Hall factor of 1, an R_H of -625 cm^3/C gives about 1e16 cm^-3. A
    // zero R_H gets density 0 instead of a division by zero.
    point.density = sign == 0 ? 0 : choice.hallFactor / (kElementaryCharge * std::fabs(value));
}

// The point's uncertainty from the uncertainty column's cell, when the
// choice has one and the row fills it.
void TakeUncertainty(const ColumnChoice& choice, double scale, double raw, bool hall,
                     const RowCells& row, MeasuredPoint& point) {
    if (choice.uncertaintyColumn < 0 || row.Cell(choice.uncertaintyColumn).empty())
        return;
    const double u = std::fabs(row.Value(choice.uncertaintyColumn));
    // A density's or rho's own unit; a Hall density and the raw
    // quantities carry the relative uncertainty of their column.
    const bool relative = hall || IsRawQuantity(choice.quantity);
    // Density 0 comes from a zero R_H, so this branch also avoids dividing by raw = 0. Otherwise,
    // 5 percent of 2e16 gives 1e15, and so does a Hall column reading 400 with uncertainty 20,
    // because 20/400 is the same 5 percent.
    if (point.density == 0)
        point.sigma = 0;
    else if (choice.uncertainty == UncertaintyKind::Percent)
        point.sigma = point.density * u / 100;
    else if (relative)
        point.sigma = point.density * u / std::fabs(raw);
    else
        point.sigma = u * scale;
    // A finite cell can still overflow once scaled, or when divided by a tiny raw value.
    if (!std::isfinite(point.sigma))
        throw TableError(CellMessage(
            duva::ModelText::Tr("%1 行目の %2 列目「%3」は不確かさとして大きすぎます"),
            row.RowNumber(), choice.uncertaintyColumn, row.Cell(choice.uncertaintyColumn)));
}

} // namespace

// Applies the decimal-comma rule to a table that is already split, whatever its separator. Only
// rows are changed; the header is left alone.
void TakeDecimalCommaCells(MeasuredTable& table) {
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const CellRows::Row row = table.rows[r];
        for (std::size_t c = 0; c < row.size(); ++c) {
            PollReadCancel();
            if (IsDecimalCommaNumber(row[c])) {
                // Replacing one character by another keeps the cell's length, so it can be edited
                // in place.
                std::span<char> cell = table.rows.MutableCell(r, c);
                *std::find(cell.begin(), cell.end(), ',') = '.';
                table.decimalComma = true;
            }
        }
    }
}

// Carriage returns count as blanks here but line feeds do not.
std::string TrimBlanks(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return std::string(s);
}

std::optional<std::string> DecodeTableText(std::string_view bytes) {
    // A NUL byte marks binary data, or UTF-16, where ASCII characters carry a zero byte; neither
    // is treated as a table.
    if (bytes.find('\0') != std::string_view::npos)
        return std::nullopt;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    // UTF-8 is tried first because its byte patterns are strict, whereas many UTF-8 texts would
    // also convert as Shift_JIS, into the wrong characters.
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

    // lines holds views into *text, so text must outlive the split; the table is filled before
    // either goes away.
    const std::vector<NumberedLine> lines = NumberedLines(*text);
    MeasuredTable table;
    SplitIntoTable(lines, SeparatorOf(lines), table);
    bool twoColumns = false;
    // One row with two cells is enough; the header does not count, and trailing empty cells are
    // already gone.
    for (const CellRows::Row row : table.rows)
        twoColumns = twoColumns || row.size() >= 2;
    if (!twoColumns)
        throw TableError(duva::ModelText::Tr("温度と測定値の 2 列以上ある行がありません"));
    // Comes after the check, so it receives a table with at least one row of two cells.
    TakeUnitsRow(table);
    return table;
}

// Returns the message for the first value the chosen quantity still needs, or an empty string when
// nothing is missing.
std::string MissingSampleValue(const ColumnChoice& choice) {
    const SampleSheet& s = choice.sample;
    // Written as a negation so that NaN counts as missing, along with zero, negative and infinite
    // values.
    const auto missing = [](double v) { return !(std::isfinite(v) && v > 0); };
    const bool current = choice.quantity == QuantityKind::HallVoltage ||
                         choice.quantity == QuantityKind::SampleVoltage;
    // SampleVoltage needs current, thickness, length and width; Resistance needs the same without
    // the current.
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
    // Checked before any row, because the conversions rely on these sample values.
    if (const std::string missing = MissingSampleValue(choice); !missing.empty())
        throw TableError(missing);
    MeasuredSeries series = EmptySeries(choice);
    const bool hall = series.quantity == QuantityKind::Hall;
    const double scale = FileUnitScale(choice);
    HallSignState hallSign;
    for (size_t r = 0; r < table.rows.size(); ++r) {
        PollReadCancel();
        // Without stored line numbers, the row's position counted from 1 is shown in errors.
        const RowCells row(table.rows[r],
                           r < table.rowNumbers.size() ? table.rowNumbers[r] : int(r) + 1);
        // An empty required cell skips the row, but text that is no number throws from Value and
        // ends the whole read.
        if (row.Cell(choice.temperatureColumn).empty() || row.Cell(choice.quantityColumn).empty() ||
            (choice.quantity == QuantityKind::VanDerPauw &&
             row.Cell(choice.secondColumn).empty())) {
            ++series.skippedEmpty;
            continue;
        }
        double temperature = row.Value(choice.temperatureColumn);
        if (choice.temperatureUnit == TemperatureUnit::Celsius)
            temperature += 273.15;
        const double raw = row.Value(choice.quantityColumn);
        double value = ValueForFit(choice, scale, raw, row);
        MeasuredPoint point{temperature, value, 0};
        if (hall)
            TakeHallValue(choice, hallSign, value, point, series);
        // Hall rows may be negative or zero, since the sign tells the carrier; the other
        // quantities must be above zero. An R_H so small that its density overflows is refused.
        const bool good = hall ? std::isfinite(value) && std::isfinite(point.density)
                               : std::isfinite(value) && value > 0;
        // The temperature is in kelvin by now: -300 °C became -26.85 and is refused.
        if (!(temperature > 0) || !good) {
            ++series.refusedNonPositive;
            continue;
        }
        // Comes after the refusals, so a bad uncertainty cell in a refused row does not stop the
        // read.
        TakeUncertainty(choice, scale, raw, hall, row, point);
        series.points.push_back(point);
    }
    return series;
}

std::vector<MeasuredPoint> SameSignPoints(const MeasuredSeries& series) {
    // Only Hall points carry a sign to compare; other series are returned whole.
    if (series.quantity != QuantityKind::Hall)
        return series.points;
    const bool negative = series.carrier == MeasuredQuantity::Electrons;
    std::vector<MeasuredPoint> points;
    // The carrier records the sign set by the first non-zero row. For Electrons, R_H values of -3,
    // 0, 2 and -1 leave -3 and -1; zeros are dropped for either carrier.
    for (const MeasuredPoint& p : series.points)
        if (negative ? p.hallCoefficient < 0 : p.hallCoefficient > 0)
            points.push_back(p);
    return points;
}

} // namespace duva
