// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/model_text.h"

#include <atomic>
#include <vector>

namespace duva {

namespace {

// Passes messages through one process-wide function pointer and fills numbered placeholders in a
// text. Until SetTranslation stores a function, Tr returns the text it was given.
std::atomic<ModelText::Translation> g_translation{nullptr};

} // namespace

std::string ModelText::Tr(const char* japanese) {
    // Loaded once, so the null test and the call use the same pointer.
    const Translation translation = g_translation.load();
    return translation ? translation(japanese) : std::string(japanese);
}

void ModelText::SetTranslation(Translation translation) {
    g_translation.store(translation);
}

ModelText::Translation ModelText::CurrentTranslation() {
    return g_translation.load();
}

std::string ModelText::Fill(const std::string& text, std::initializer_list<std::string> values) {
    const std::vector<std::string> v(values);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t n = std::size_t(text[i + 1] - '1');
            // With two values "%3" gives n = 2 and is copied unchanged. Inserted values are not
            // scanned again, so a "%1" inside one stays.
            if (n < v.size()) {
                out += v[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace duva
