// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a measured-data file for the window: the table is read, its
// columns recognised by their header or chosen in the import dialog, and the
// points read from them. Nothing of the window changes here; the caller puts
// the result into MeasuredData.
#pragma once

#include "model/measured_table.h"

#include <QString>

#include <optional>

class QWidget;

struct MeasuredImport {
    duva::MeasuredSeries series; // at least one point
    QString fileName;            // without its folder
    bool hasUncertainty = false; // every point has one
    double hallFactor = 1;       // r_H used, for a Hall coefficient
    bool hall = false;           // read from a Hall coefficient or voltage
    bool decimalComma = false;   // the file wrote decimal commas
    // The resistivity measured beside a Hall quantity (ResistivityBeside),
    // at least one point; std::nullopt when there is none or the user left
    // it out.
    std::optional<duva::MeasuredSeries> resistivity;
};

// Reads `path`. A header the program knows (the sweep tool's "T(K)",
// "n(cm^-3)", "p(cm^-3)", and common names with units it knows) is taken
// without asking; when it has both n and p, the larger of the two (the
// majority carriers) is taken. Otherwise the import dialog asks: when a
// unit is unknown, when the column is a raw quantity that needs the sample
// sheet, or when the values look implausible. Beside a Hall coefficient or
// voltage the header's resistivity column is read too; the dialog asks when
// that column needs the sample sheet, has a unit the reader does not know
// or values that look implausible. The dialog starts from the
// file's own header (the last choice for a file without one), with the
// Hall factor, the sign and the sample sheet last given; its choice is
// remembered. The file is read off the window thread, with a progress
// dialog and its cancel button when it takes longer than a moment
// (off_thread.h). std::nullopt when the user cancelled. Throws
// duva::TableError with a message when the file cannot be read or gives no
// point.
std::optional<MeasuredImport> ImportMeasuredFile(QWidget* parent, const QString& path);

// The status bar's text for what was read: "測定データ: 38 点 (空欄の行 2、
// 0 以下の値の行 1 を除外)".
QString MeasuredStatusText(const MeasuredImport& import);
// Whether the status bar shows such a text.
bool IsMeasuredStatusText(const QString& text);

// The reader's message as a sentence: its sentences have no full stop, and
// one ending in a bracket gets the Japanese one here rather than the error
// display's ".".
QString SentenceOf(const duva::TableError& error);

// The import dialog's last choice (the default choice at first).
duva::ColumnChoice LastColumnChoice();
void RememberColumnChoice(const duva::ColumnChoice& choice);
