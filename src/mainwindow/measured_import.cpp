// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/measured_import.h"

#include "auxwindows/import_dialog.h"
#include "import/measured_file.h"
#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <cmath>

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

// The columns recognised by the header, or std::nullopt. Of a header with
// both n and p (as the sweep tool writes), the majority carriers.
std::optional<ColumnChoice> Recognise(const MeasuredTable& table, double hallFactor) {
    std::optional<ColumnChoice> choice = duva::RecogniseColumns(table.header);
    // A table of a resistivity alone (no density or Hall column).
    if (!choice)
        choice = duva::RecogniseColumns(table.header, QuantityKind::Resistivity);
    if (!choice)
        return std::nullopt;
    choice->hallFactor = hallFactor;
    if (choice->quantity == QuantityKind::Hall || choice->quantity == QuantityKind::Resistivity)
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
    if (series.mixedSign > 0)
        parts << QCoreApplication::translate("MeasuredImport", "R_H の符号が最初の行と違う行 %n",
                                             nullptr, series.mixedSign);
    return parts.join(QCoreApplication::translate("MeasuredImport", "、"));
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

} // namespace

QString SentenceOf(const TableError& error) {
    // The file reader's own reasons have their English in the translation.
    QString text = QCoreApplication::translate("MeasuredFile", error.what());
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
    choice.quantity = QuantityKind(number("quantity", 0, 0, 3));
    choice.unit = duva::QuantityUnit(number("unit", 0, 0, 1));
    choice.uncertaintyColumn = number("uncertaintyColumn", -1, -1, 1000);
    choice.uncertainty = duva::UncertaintyKind(number("uncertainty", 0, 0, 1));
    bool ok = false;
    const double factor = settings.value(QStringLiteral("hallFactor")).toDouble(&ok);
    choice.hallFactor = ok && std::isfinite(factor) && factor > 0 ? factor : 1.0;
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
}

std::optional<MeasuredImport> ImportMeasuredFile(QWidget* parent, const QString& path) {
    const std::string name = QFile::encodeName(path).toStdString();
    const std::vector<std::string> sheets = duva::MeasuredSheetNames(name);
    // The first sheet that holds a table; a workbook whose first sheet is
    // empty offers the others in the dialog.
    int sheet = 0;
    MeasuredTable table;
    for (;; ++sheet) {
        try {
            table = duva::ReadMeasuredFile(name, sheet);
            break;
        } catch (const TableError&) {
            if (sheet + 1 >= int(sheets.size()))
                throw;
        }
    }
    const ColumnChoice last = LastColumnChoice();

    MeasuredImport import;
    import.fileName = QFileInfo(path).fileName();
    ColumnChoice used;
    if (const std::optional<ColumnChoice> recognised =
            sheet == 0 ? Recognise(table, last.hallFactor) : std::nullopt) {
        used = *recognised;
        import.series = ReadPoints(table, used);
    } else {
        ImportDialog dialog(
            parent, path, sheets, sheet, std::move(table),
            [name](int sheet) { return duva::ReadMeasuredFile(name, sheet); }, last);
        // A choice that gives no points says why and lets the user choose
        // again.
        for (;;) {
            if (duva::ui::ExecDialog(dialog) != QDialog::Accepted)
                return std::nullopt;
            used = dialog.Choice();
            try {
                import.series = ReadPoints(dialog.Table(), used);
                break;
            } catch (const TableError& error) {
                duva::ui::ShowError(parent, SentenceOf(error));
            }
        }
        RememberColumnChoice(used);
    }
    import.hall = used.quantity == QuantityKind::Hall;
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
    return text;
}
