// SPDX-License-Identifier: GPL-3.0-or-later
// Reads an .xlsx file back with openpyxl (Debian's python3-openpyxl), a
// reader written independently of the writer under test. The script runs as
// a child process and prints the first sheet as JSON. It reads the sheet as
// it streams (read-only mode), which also takes the sheet's size from the
// dimension the writer recorded.
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

#include <map>
#include <utility>

// The interpreter that has openpyxl; the build names it.
#ifndef DUVA_PYTHON3
#define DUVA_PYTHON3 "python3"
#endif

struct XlsxCell {
    bool number = false; // else a text
    double value = 0.0;
    QString text;
};

struct XlsxSheet {
    QString error; // empty when read
    QStringList sheetNames;
    int maxRow = 0;                                // rows the sheet claims, counted from 1
    std::map<std::pair<int, int>, XlsxCell> cells; // (row, col) from 0
};

// With `cells` false only the sheet names and size are read, which is quick
// whatever the size of the sheet.
inline XlsxSheet ReadXlsx(const QString& path, bool cells = true) {
    static const char* const kScript = R"(
import json, sys
import openpyxl
book = openpyxl.load_workbook(sys.argv[1], read_only=True)
sheet = book.worksheets[0]
cells = []
# Rows come in order from the first, missing ones filled in, each from the
# first column: a value's place is its position.
rows = sheet.iter_rows(values_only=True) if sys.argv[2] == "cells" else []
for r, row in enumerate(rows):
    for c, value in enumerate(row):
        if value is None:
            continue
        number = isinstance(value, (int, float)) and not isinstance(value, bool)
        if not number and not isinstance(value, str):
            sys.exit("cell (%d, %d) holds a %s" % (r, c, type(value).__name__))
        cells.append([r, c, number, value])
json.dump({"sheets": book.sheetnames, "maxRow": sheet.max_row or 0,
           "cells": cells}, sys.stdout, separators=(",", ":"))
)";
    XlsxSheet sheet;
    QProcess python;
    python.start(QStringLiteral(DUVA_PYTHON3),
                 {QStringLiteral("-c"), QString::fromUtf8(kScript), path,
                  cells ? QStringLiteral("cells") : QStringLiteral("size")});
    if (!python.waitForFinished(120000) || python.exitStatus() != QProcess::NormalExit ||
        python.exitCode() != 0) {
        sheet.error = QStringLiteral("python3 with openpyxl failed: ") + python.errorString() +
                      QLatin1Char(' ') + QString::fromUtf8(python.readAllStandardError());
        return sheet;
    }
    const QJsonObject json = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    for (const QJsonValue& name : json.value(QStringLiteral("sheets")).toArray())
        sheet.sheetNames << name.toString();
    sheet.maxRow = json.value(QStringLiteral("maxRow")).toInt();
    for (const QJsonValue& entry : json.value(QStringLiteral("cells")).toArray()) {
        const QJsonArray c = entry.toArray();
        XlsxCell cell;
        cell.number = c[2].toBool();
        if (cell.number)
            cell.value = c[3].toDouble();
        else
            cell.text = c[3].toString();
        sheet.cells[{c[0].toInt(), c[1].toInt()}] = cell;
    }
    return sheet;
}
