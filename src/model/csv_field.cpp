// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/csv_field.h"

namespace duva {

std::string CsvField(std::string_view field) {
    // An empty field has none of these characters and comes back without quotes; a"b comes back as
    // "a""b".
    if (field.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(field);
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace duva
