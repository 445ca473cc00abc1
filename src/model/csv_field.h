// SPDX-License-Identifier: GPL-3.0-or-later
// One field of comma-separated text, as RFC 4180 needs it. Used by the
// window's .csv export and by the batch tools' csv tables.
#pragma once

#include <string>
#include <string_view>

namespace duva {

// The field as it stands unless it holds a comma, a double quote, a CR or a
// LF; then in double quotes, each double quote inside doubled. UTF-8 in and
// out (the characters looked at are all ASCII, so no multi-byte character is
// ever split).
std::string CsvField(std::string_view field);

} // namespace duva
