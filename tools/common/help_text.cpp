// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/common/help_text.h"

#ifndef DUVA_VERSION
#define DUVA_VERSION "0"
#endif

namespace duva {

std::string ToolVersionLine(std::string_view program) {
    return std::string(program) + " " + DUVA_VERSION + "\n";
}

std::size_t DisplayWidth(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        char32_t cp = c;
        std::size_t len = 1;
        if (c >= 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else if (c >= 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xC0) {
            len = 2;
            cp = c & 0x1F;
        }
        for (std::size_t k = 1; k < len && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += len;
        const bool wide = (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0x303E) ||
                          (cp >= 0x3041 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
                          (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
                          (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0xFFE0 && cp <= 0xFFE6) ||
                          (cp >= 0x20000 && cp <= 0x3FFFD);
        width += wide ? 2 : 1;
    }
    return width;
}

std::string HelpEntry(const std::string& left, const std::string& text) {
    std::string h = "  " + left;
    std::size_t width = 2 + DisplayWidth(left);
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos)
            end = text.size();
        if (begin > 0) {
            h += "\n";
            width = 0;
        }
        if (width >= kHelpColumn) {
            h += "\n";
            width = 0;
        }
        h.append(kHelpColumn - width, ' ');
        h.append(text, begin, end - begin);
        begin = end + 1;
    }
    return h + "\n";
}

} // namespace duva
