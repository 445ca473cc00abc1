// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/example_data.h"

#include <QCoreApplication>
#include <QFile>

namespace examples {
namespace {

struct Example {
    const char* file;     // in the resource folder :/examples
    const char* material; // the preset's key
    duva::SampleSheet sample;
    duva::HallSign sign;
};

// The n-Ge teaching board: U_H in mV at °C, I = 20 mA, B = 0.213 T,
// d = 1 mm; the lab's sample is n-type (its U_H does not reverse). The p-Ge
// van der Pauw run: R_H in m^3/C (d = 1.25 mm went into it already).
const Example kExamples[kCount] = {
    {"nGe-teaching-board-27-125C.tsv", "ge", {0.02, 0.213, 1e-3, 0, 0}, duva::HallSign::NType},
    {"pGe-van-der-Pauw-100-347K.csv", "ge", {}, duva::HallSign::AsMeasured},
};

const Example& Of(int index) {
    return kExamples[index == 0 ? 0 : 1];
}

} // namespace

MeasuredImport Read(int index) {
    const Example& example = Of(index);
    QFile file(QStringLiteral(":/examples/") + QLatin1String(example.file));
    if (!file.open(QIODevice::ReadOnly))
        throw duva::TableError(
            QCoreApplication::translate("Examples", "例題データがありません").toStdString());
    const duva::MeasuredTable table = duva::ParseMeasuredTable(file.readAll().toStdString());
    std::optional<duva::ColumnChoice> choice = duva::RecogniseColumns(table.header);
    if (!choice)
        throw duva::TableError(
            QCoreApplication::translate("Examples", "例題データがありません").toStdString());
    choice->sample = example.sample;
    choice->hallSign = example.sign;
    MeasuredImport import;
    import.series = duva::ReadMeasuredSeries(table, *choice);
    import.fileName = QLatin1String(example.file);
    import.hall = true;
    import.hallFactor = choice->hallFactor;
    import.decimalComma = table.decimalComma;
    if (const std::optional<duva::ResistivityColumn> rho =
            duva::ResistivityBeside(table.header, *choice);
        rho && !rho->unsure)
        import.resistivity = duva::ReadMeasuredSeries(table, rho->choice);
    return import;
}

const duva::MaterialPreset* Material(int index) {
    return duva::FindPresetByKey(Of(index).material);
}

} // namespace examples
