// SPDX-License-Identifier: GPL-3.0-or-later
// What the batch tools' --help and --version write alike: the version line
// and the layout of an option with its description, in terminal columns.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace duva {

// "<program> <version>" and a line end: --version, and the first line of
// what --comment writes after its "# ".
std::string ToolVersionLine(std::string_view program);

// Columns a terminal gives a UTF-8 text: two for the wide and full-width
// characters of East Asian scripts, one for the rest.
std::size_t DisplayWidth(std::string_view text);

// The column at which HelpEntry starts a description.
inline constexpr std::size_t kHelpColumn = 26;

// "  <left>" padded to the description column, then the description, whose
// lines ('\n' apart) continue at that column. A `left` that reaches the
// column has its description start on the next line.
std::string HelpEntry(const std::string& left, const std::string& text);

} // namespace duva
