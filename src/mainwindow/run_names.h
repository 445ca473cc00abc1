// SPDX-License-Identifier: GPL-3.0-or-later
// Names of the runs drawn side by side: each is named by its material, Nd
// and Na, and every other input in which the runs differ, numbers written
// as the report writes them ("Si Nd=1E16 Na=0 ΔEd=45 meV").
#pragma once

#include "model/carrier_model.h"
#include "model/input_fields.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

struct RunSummary {
    QString material; // "Si"
    // Each input field as the report's column 0 writes it.
    std::array<QString, duva::kFieldCount> numbers;
    duva::Statistics statistics = duva::Statistics::Boltzmann;
    duva::DegeneracyFactors degeneracy; // named "g_D=2 g_A=4" where runs differ
};

// A text that is not a number is kept as it was typed.
RunSummary SummariseRun(const QString& material, const duva::FieldTexts& texts,
                        duva::Statistics statistics,
                        const duva::DegeneracyFactors& degeneracy = {});

// One name per run, in the order given.
QStringList RunNames(const std::vector<RunSummary>& runs);
