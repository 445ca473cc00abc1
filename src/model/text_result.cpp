// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/text_result.h"

#include "model/numtext.h"

namespace duva {

std::vector<std::string> TextResultHeader(const FieldTexts& texts) {
    return {texts.text.begin(), texts.text.end()};
}

std::string StatisticsLine(Statistics statistics) {
    return statistics == Statistics::FermiDirac ? kFermiDiracStatisticsLine : "";
}

void AppendTextResultPointLine(std::string& out, const PointResult& point) {
    out += FormatGeneral(point.temperature);
    out += kPointSeparator;
    out += FormatGeneral(point.fermiLevel);
}

std::string TextResultPointLine(const PointResult& point) {
    std::string line;
    AppendTextResultPointLine(line, point);
    return line;
}

std::string TextResultBytes(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const auto& l : lines)
        size += l.size() + 2;
    std::string bytes;
    bytes.reserve(size);
    for (const auto& l : lines) {
        bytes += l;
        bytes += kLineEnd;
    }
    return bytes;
}

} // namespace duva
