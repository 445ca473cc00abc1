// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/input_fields.h"

namespace duva {

const char* FieldName(Field f) {
    static const char* const names[kFieldCount] = {"Edit1",  "Edit2",  "Edit3",  "Edit4",  "Edit7",
                                                   "Edit8",  "Edit9",  "Edit10", "Edit11", "Edit12",
                                                   "Edit13", "Edit14", "Edit15", "Edit16"};
    return names[static_cast<std::size_t>(f)];
}

FieldTexts FieldTexts::Defaults() {
    FieldTexts t;
    t.text = {"0",     "0",    "0",   "0", "0.33", "0.55", "6",
              "1.170", "4.73", "636", "1", "10",   "1000", "10"};
    return t;
}

} // namespace duva
