// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's file dialogs offer again when they next open: the
// name last chosen in each, and the file type (1 = the first of its filter)
// where it offers several.
#pragma once

#include <QString>

struct FileDialogMemory {
    // 保存 (SaveDialog1): the text result, or the report as a spreadsheet.
    QString saveName;
    int saveFilterIndex = 1;
    // 開く (OpenDialog1): a saved text result.
    QString openName;
    // 測定データを開く: a measured-data table.
    QString measuredName;
    // 曲線をCSVで書き出す: the current run's curves.
    QString curveName;
    int curveFilterIndex = 1;
};
