// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/measured_import.h"

#include "auxwindows/import_dialog.h"
#include "import/measured_file.h"
#include "mainwindow/off_thread.h"
#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>

using duva::ColumnChoice;
using duva::MeasuredSeries;
using duva::MeasuredTable;
using duva::QuantityKind;
using duva::TableError;

namespace {

QSettings Settings() {
    return QSettings(QSettings::UserScope, QStringLiteral("duvadovudiva"),
                     QStringLiteral("duvadovudiva"));
}

const QString kGroup = QStringLiteral("MeasuredImport");

double MedianDensity(const MeasuredSeries& series) {
    std::vector<double> densities;
    for (const auto& point : series.points)
        densities.push_back(point.density);
    if (densities.empty())
        return 0;
    std::nth_element(densities.begin(), densities.begin() + densities.size() / 2, densities.end());
    return densities[densities.size() / 2];
}

// The kinds a header is read for in turn: densities, R_H and U_H first;
// then, for a table of a resistivity alone, rho and its raw quantities.
const QuantityKind kResistivityKinds[] = {QuantityKind::Resistivity, QuantityKind::Conductivity,
                                          QuantityKind::SampleVoltage, QuantityKind::Resistance,
                                          QuantityKind::VanDerPauw};

duva::HeaderReading ReadAnyHeader(const MeasuredTable& table) {
    duva::HeaderReading reading = duva::ReadHeader(table.header);
    for (QuantityKind kind : kResistivityKinds) {
        if (reading.choice || reading.found.quantityColumn >= 0)
            break;
        reading = duva::ReadHeader(table.header, kind);
    }
    return reading;
}

// The columns recognised by the header, or std::nullopt. Of a header with
// both n and p (as the sweep tool writes), the majority carriers.
std::optional<ColumnChoice> Recognise(const MeasuredTable& table, double hallFactor) {
    std::optional<ColumnChoice> choice = ReadAnyHeader(table).choice;
    if (!choice)
        return std::nullopt;
    choice->hallFactor = hallFactor;
    if (choice->quantity != QuantityKind::Electrons && choice->quantity != QuantityKind::Holes)
        return choice;
    const QuantityKind other =
        choice->quantity == QuantityKind::Electrons ? QuantityKind::Holes : QuantityKind::Electrons;
    const std::optional<ColumnChoice> alternative = duva::RecogniseColumns(table.header, other);
    if (!alternative || alternative->quantityColumn == choice->quantityColumn)
        return choice;
    try {
        if (MedianDensity(duva::ReadMeasuredSeries(table, *alternative)) >
            MedianDensity(duva::ReadMeasuredSeries(table, *choice))) {
            ColumnChoice taken = *alternative;
            taken.hallFactor = hallFactor;
            return taken;
        }
    } catch (const TableError&) {
        // The first column decides, and reports its own faults when read.
    }
    return choice;
}

QString Counts(const MeasuredSeries& series) {
    QStringList parts;
    if (series.skippedEmpty > 0)
        parts << QCoreApplication::translate("MeasuredImport", "空欄の行 %n", nullptr,
                                             series.skippedEmpty);
    if (series.refusedNonPositive > 0)
        parts << QCoreApplication::translate("MeasuredImport", "0 以下の値の行 %n", nullptr,
                                             series.refusedNonPositive);
    // Rows of the other sign of R_H are kept (a Hall reversal), not left out.
    return parts.join(QCoreApplication::translate("MeasuredImport", "、"));
}

// "I = 20 mA, B = 0.213 T, d = 1 mm": the sample sheet values a raw
// quantity was read with.
QString SampleSheetText(const MeasuredSeries& series) {
    if (!duva::IsRawQuantity(series.source) || series.source == QuantityKind::Conductivity)
        return {};
    const duva::SampleSheet& s = series.sample;
    QStringList parts;
    const auto add = [&](const char* name, char field, double value) {
        if (value > 0)
            parts << QStringLiteral("%1 = %2").arg(QLatin1String(name),
                                                   ImportDialog::SampleText(field, value));
    };
    add("I", 'I', s.current);
    add("B", 'B', s.field);
    add("d", 'd', s.thickness);
    add("L", 'L', s.length);
    add("w", 'w', s.width);
    return parts.join(QStringLiteral(", "));
}

// What a dialog starts from for `table`: its header's columns and units
// where it has a header, the last choice for a file without one; the Hall
// factor, the sign and the sample sheet as last given.
ColumnChoice StartingChoice(const MeasuredTable& table, const ColumnChoice& last) {
    if (table.header.empty())
        return last;
    ColumnChoice choice = ReadAnyHeader(table).found;
    if (choice.temperatureColumn < 0)
        choice.temperatureColumn = choice.quantityColumn == 0 ? 1 : 0;
    if (choice.quantityColumn < 0)
        choice.quantityColumn = choice.temperatureColumn == 0 ? 1 : 0;
    choice.hallFactor = last.hallFactor;
    choice.hallSign = last.hallSign;
    choice.sample = last.sample;
    return choice;
}

// The points read with `choice`; throws when there is none.
MeasuredSeries ReadPoints(const MeasuredTable& table, const ColumnChoice& choice) {
    MeasuredSeries series = duva::ReadMeasuredSeries(table, choice);
    if (series.points.empty()) {
        const QString counts = Counts(series);
        throw TableError(
            (counts.isEmpty()
                 ? QCoreApplication::translate("MeasuredImport", "測定点として使える行がありません")
                 : QCoreApplication::translate("MeasuredImport",
                                               "%1 を除くと、測定点として使える行がありません")
                       .arg(counts))
                .toStdString());
    }
    return series;
}

// The resistivity column beside the recognised Hall one, read into
// `series`; false when the dialog is to ask (a raw quantity that needs the
// sample sheet, a unit not known, a cell that is not a number, no point).
bool ReadResistivityBeside(const MeasuredTable& table, const ColumnChoice& hall,
                           std::optional<ColumnChoice>& choice, MeasuredSeries& series) {
    const std::optional<duva::ResistivityColumn> column =
        duva::ResistivityBeside(table.header, hall);
    if (!column)
        return true;
    if (column->unsure || (duva::IsRawQuantity(column->choice.quantity) &&
                           column->choice.quantity != QuantityKind::Conductivity))
        return false;
    try {
        series = ReadPoints(table, column->choice);
    } catch (const TableError&) {
        return false;
    }
    choice = column->choice;
    return true;
}

// What is read off the window thread: the table, and its points when the
// header is recognised (with the resistivity beside a Hall column).
struct Reading {
    std::vector<std::string> sheets;
    int sheet = 0;
    MeasuredTable table;
    std::optional<ColumnChoice> recognised;
    MeasuredSeries series;
    std::optional<ColumnChoice> resistivity;
    MeasuredSeries resistivitySeries;
};

void ReadFile(Reading& r, const std::string& name, double hallFactor) {
    r.sheets = duva::MeasuredSheetNames(name);
    // The first sheet that holds a table; a workbook whose first sheet is
    // empty offers the others in the dialog.
    for (;; ++r.sheet) {
        try {
            r.table = duva::ReadMeasuredFile(name, r.sheet);
            break;
        } catch (const TableError&) {
            if (r.sheet + 1 >= int(r.sheets.size()))
                throw;
        }
    }
    if (r.sheet == 0)
        r.recognised = Recognise(r.table, hallFactor);
    // A raw quantity needs the sample sheet: the dialog asks for it.
    if (r.recognised && duva::IsRawQuantity(r.recognised->quantity) &&
        r.recognised->quantity != QuantityKind::Conductivity)
        r.recognised.reset();
    if (r.recognised)
        r.series = ReadPoints(r.table, *r.recognised);
    if (r.recognised &&
        !ReadResistivityBeside(r.table, *r.recognised, r.resistivity, r.resistivitySeries))
        r.recognised.reset();
}

} // namespace

QString SentenceOf(const TableError& error) {
    // The file reader's reasons come translated (duva::ModelText).
    QString text = QString::fromUtf8(error.what());
    const QString stop = QCoreApplication::translate("MeasuredImport", "。");
    if (!text.endsWith(stop))
        text += stop;
    return text;
}

ColumnChoice LastColumnChoice() {
    QSettings settings = Settings();
    settings.beginGroup(kGroup);
    ColumnChoice choice;
    const auto number = [&](const char* key, int fallback, int low, int high) {
        bool ok = false;
        const int value = settings.value(QLatin1String(key)).toInt(&ok);
        return ok && value >= low && value <= high ? value : fallback;
    };
    choice.temperatureColumn = number("temperatureColumn", 0, 0, 1000);
    choice.temperatureUnit = duva::TemperatureUnit(number("temperatureUnit", 0, 0, 1));
    choice.quantityColumn = number("quantityColumn", 1, 0, 1000);
    choice.unit = duva::QuantityUnit(number("unit", 0, 0, 1));
    choice.uncertaintyColumn = number("uncertaintyColumn", -1, -1, 1000);
    choice.uncertainty = duva::UncertaintyKind(number("uncertainty", 0, 0, 1));
    choice.quantity = QuantityKind(number("quantity", 0, 0, duva::kQuantityKinds - 1));
    choice.secondColumn = number("secondColumn", -1, -1, 1000);
    choice.offsetColumn = number("offsetColumn", -1, -1, 1000);
    choice.hallSign = duva::HallSign(number("hallSign", 0, 0, 2));
    const auto positive = [&](const char* key, double fallback) {
        bool ok = false;
        const double value = settings.value(QLatin1String(key)).toDouble(&ok);
        return ok && std::isfinite(value) && value > 0 ? value : fallback;
    };
    choice.hallFactor = positive("hallFactor", 1.0);
    choice.valueScale = positive("valueScale", 1.0);
    choice.sample.current = positive("sampleCurrent", 0);
    choice.sample.field = positive("sampleField", 0);
    choice.sample.thickness = positive("sampleThickness", 0);
    choice.sample.length = positive("sampleLength", 0);
    choice.sample.width = positive("sampleWidth", 0);
    return choice;
}

void RememberColumnChoice(const ColumnChoice& choice) {
    QSettings settings = Settings();
    settings.beginGroup(kGroup);
    settings.setValue(QStringLiteral("temperatureColumn"), choice.temperatureColumn);
    settings.setValue(QStringLiteral("temperatureUnit"), int(choice.temperatureUnit));
    settings.setValue(QStringLiteral("quantityColumn"), choice.quantityColumn);
    settings.setValue(QStringLiteral("quantity"), int(choice.quantity));
    settings.setValue(QStringLiteral("unit"), int(choice.unit));
    settings.setValue(QStringLiteral("uncertaintyColumn"), choice.uncertaintyColumn);
    settings.setValue(QStringLiteral("uncertainty"), int(choice.uncertainty));
    settings.setValue(QStringLiteral("hallFactor"), choice.hallFactor);
    settings.setValue(QStringLiteral("valueScale"), choice.valueScale);
    settings.setValue(QStringLiteral("secondColumn"), choice.secondColumn);
    settings.setValue(QStringLiteral("offsetColumn"), choice.offsetColumn);
    settings.setValue(QStringLiteral("hallSign"), int(choice.hallSign));
    settings.setValue(QStringLiteral("sampleCurrent"), choice.sample.current);
    settings.setValue(QStringLiteral("sampleField"), choice.sample.field);
    settings.setValue(QStringLiteral("sampleThickness"), choice.sample.thickness);
    settings.setValue(QStringLiteral("sampleLength"), choice.sample.length);
    settings.setValue(QStringLiteral("sampleWidth"), choice.sample.width);
}

std::optional<MeasuredImport> ImportMeasuredFile(QWidget* parent, const QString& path) {
    const std::string name = QFile::encodeName(path).toStdString();
    const ColumnChoice last = LastColumnChoice();
    // Read off the window thread (a large file takes seconds); the thread
    // fills its own copy, which it drops if the user cancels.
    auto reading = std::make_shared<Reading>();
    const bool read = RunOffThread(
        parent,
        QCoreApplication::translate("MeasuredImport", "「%1」を読んでいます…")
            .arg(QFileInfo(path).fileName()),
        [reading, name, hallFactor = last.hallFactor] { ReadFile(*reading, name, hallFactor); });
    if (!read)
        return std::nullopt;
    const std::vector<std::string> sheets = std::move(reading->sheets);
    const int sheet = reading->sheet;
    MeasuredTable table = std::move(reading->table);

    MeasuredImport import;
    import.fileName = QFileInfo(path).fileName();
    ColumnChoice used;
    // Taken without asking: a header whose columns and units are all known,
    // of a quantity that needs no sample sheet, whose values look right.
    std::optional<ColumnChoice> recognised = reading->recognised;
    if (recognised) {
        used = *recognised;
        import.series = std::move(reading->series);
        const bool given = duva::ReadHeader(table.header).temperatureUnitGiven;
        if (!duva::PlausibilityWarnings(import.series, used, given).empty())
            recognised.reset();
        if (reading->resistivity) {
            import.resistivity = std::move(reading->resistivitySeries);
            if (!duva::PlausibilityWarnings(*import.resistivity, *reading->resistivity, given)
                     .empty())
                recognised.reset();
        }
    }
    import.decimalComma = table.decimalComma;
    if (!recognised) {
        const ColumnChoice start = StartingChoice(table, last);
        ImportDialog dialog(
            parent, path, sheets, sheet, std::move(table),
            [name](int sheet) { return duva::ReadMeasuredFile(name, sheet); }, start);
        // A choice that gives no points says why and lets the user choose
        // again.
        for (;;) {
            if (duva::ui::ExecDialog(dialog) != QDialog::Accepted)
                return std::nullopt;
            used = dialog.Choice();
            try {
                import.series = ReadPoints(dialog.Table(), used);
                import.resistivity.reset();
                if (const std::optional<ColumnChoice> second = dialog.ResistivityChoice())
                    import.resistivity = ReadPoints(dialog.Table(), *second);
                import.decimalComma = dialog.Table().decimalComma;
                break;
            } catch (const TableError& error) {
                duva::ui::ShowError(parent, SentenceOf(error));
            }
        }
        RememberColumnChoice(used);
    }
    import.hall = duva::FittedQuantity(used.quantity) == QuantityKind::Hall;
    import.hallFactor = used.hallFactor;
    import.hasUncertainty =
        used.uncertaintyColumn >= 0 &&
        std::all_of(import.series.points.begin(), import.series.points.end(),
                    [](const duva::MeasuredPoint& p) { return p.sigma > 0;
});
return import;
}

bool IsMeasuredStatusText(const QString& text) {
    // The text before the count, read from the text for one point.
    const QString one =
        QCoreApplication::translate("MeasuredImport", "測定データ: %n 点", nullptr, 1);
    const QString prefix = one.left(one.indexOf(QLatin1Char('1')));
    return !prefix.isEmpty() && text.startsWith(prefix);
}

QString MeasuredStatusText(const MeasuredImport& import) {
    QString text = QCoreApplication::translate("MeasuredImport", "測定データ: %n 点", nullptr,
                                               int(import.series.points.size()));
    if (import.hall && import.hallFactor != 1)
        text += QStringLiteral(" r_H = %1").arg(import.hallFactor);
    const QString counts = Counts(import.series);
    if (!counts.isEmpty())
        text += QCoreApplication::translate("MeasuredImport", " (%1 を除外)").arg(counts);
    if (import.series.mixedSign > 0)
        text += QCoreApplication::translate("MeasuredImport", "、R_H の符号が逆の行 %n を含みます",
                                            nullptr, import.series.mixedSign);
    if (const QString sample = SampleSheetText(import.series); !sample.isEmpty())
        text += QStringLiteral("  ") + sample;
    if (import.decimalComma)
        text += QCoreApplication::translate("MeasuredImport", "  (小数点のコンマを読みました)");
    return text;
}
