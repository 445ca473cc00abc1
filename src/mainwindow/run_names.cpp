// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/run_names.h"

#include "model/numtext.h"
#include "model/report_layout.h"

#include <QCoreApplication>

#include <functional>

namespace {

using duva::Field;

QString Number(const RunSummary& run, Field f) {
    return run.numbers[static_cast<std::size_t>(f)];
}

// One part of a name, in the order the parts are written.
struct NamePart {
    bool always;
    std::function<QString(const RunSummary&)> text;
};

std::vector<NamePart> Parts() {
    auto field = [](const char* label, Field f, const char* unit) {
        return [=](const RunSummary& run) {
            return QString::fromUtf8(label) + Number(run, f) + QString::fromUtf8(unit);
        };
    };
    return {
        {true, [](const RunSummary& run) { return run.material; }},
        {true, field("Nd=", Field::DonorDensity, "")},
        {true, field("Na=", Field::AcceptorDensity, "")},
        {false, field("ΔEd=", Field::DonorLevel, " meV")},
        {false, field("ΔEa=", Field::AcceptorLevel, " meV")},
        {false, field("me/m0=", Field::ElectronMass, "")},
        {false, field("mh/m0=", Field::HoleMass, "")},
        {false, field("Mc=", Field::ConductionMinima, "")},
        {false, field("Eg(0)=", Field::GapAtZero, " eV")},
        {false, field("α=", Field::GapAlpha, "")},
        {false, field("β=", Field::GapBeta, " K")},
        {false,
         [](const RunSummary& run) {
             return QCoreApplication::translate("RunNames", "%1〜%2 K")
                 .arg(Number(run, Field::StartTemperature), Number(run, Field::EndTemperature));
         }},
        {false, field("ΔT=", Field::TemperatureStep, " K")},
        {false,
         [](const RunSummary& run) {
             return run.statistics == duva::Statistics::FermiDirac
                        ? QCoreApplication::translate("RunNames", "フェルミ・ディラック")
                        : QCoreApplication::translate("RunNames", "ボルツマン");
         }},
        {false,
         [](const RunSummary& run) {
             return QStringLiteral("g_D=%1 g_A=%2")
                 .arg(QString::fromStdString(duva::FormatGeneral(run.degeneracy.donor)),
                      QString::fromStdString(duva::FormatGeneral(run.degeneracy.acceptor)));
         }},
    };
}

} // namespace

RunSummary SummariseRun(const QString& material, const duva::FieldTexts& texts,
                        duva::Statistics statistics, const duva::DegeneracyFactors& degeneracy) {
    RunSummary run;
    run.material = material.trimmed();
    run.statistics = statistics;
    run.degeneracy = degeneracy;
    for (std::size_t i = 0; i < duva::kFieldCount; ++i) {
        std::string text;
        try {
            text = duva::ReportHeaderNumber(texts, static_cast<int>(i));
        } catch (const duva::ParseError&) {
            text = texts.text[i];
        }
        run.numbers[i] = QString::fromStdString(text);
    }
    return run;
}

QStringList RunNames(const std::vector<RunSummary>& runs) {
    const std::vector<NamePart> parts = Parts();
    QStringList names;
    for (const RunSummary& run : runs) {
        QStringList words;
        for (const NamePart& part : parts) {
            const QString text = part.text(run);
            bool differs = false;
            for (const RunSummary& other : runs)
                differs = differs || part.text(other) != text;
            if (part.always || differs)
                words << text;
        }
        names << words.join(QLatin1Char(' '));
    }
    return names;
}
