// SPDX-License-Identifier: GPL-3.0-or-later
// The report table's own texts as the window shows them: its column titles,
// the labels of its header block and the statistics line in the window's
// language. The table keeps them as the report writes them (Japanese), so
// what is copied or saved from it stays the same in both languages.
#pragma once

#include <QString>

// `text` of a report cell as shown; a text that is not one of the report's
// own (a number, an input as typed) is shown as it is.
QString ShownReportText(const QString& text);
