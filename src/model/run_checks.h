// SPDX-License-Identifier: GPL-3.0-or-later
// The run command's input checks, as one pure function over the field texts.
//
// Order: the sweep texts are converted (start, end, step), then the eleven
// checks run in order and the first failing one refuses the run; the checks
// of one field and their messages are the parameter catalogue's, the two
// that compare the sweep's fields (4 and 5) are here. When all pass, the
// remaining fields are converted in the order Edit1-Edit4, Edit10, Edit11,
// Edit12, Edit7, Edit8, Edit9. Each text is converted once, where it is first
// needed; a text that is not a number ends the checks there.
#pragma once

#include "model/carrier_model.h"
#include "model/input_fields.h"

#include <string>

namespace duva {

// Blank (empty, not spaces) dopant texts Edit1..Edit4 become "0".
// Returns true when a text was changed.
bool FillBlankDopants(FieldTexts& texts);

struct RunCheckResult {
    enum class Outcome { Accepted, Refused, NotANumber };
    Outcome outcome = Outcome::Accepted;

    // Refused: which check (1..11), its message, the field to paint yellow,
    // and whether the sweep page comes to the front before the message.
    int check = 0;
    std::string message;
    Field field = Field::DonorLevel;
    bool bringSweepPage = false;

    // NotANumber: the text that failed and its message (ParseError::what()).
    std::string badText;

    // The members captured so far. The sweep is written before the checks,
    // the rest only once every check has passed; a conversion failure keeps
    // what was captured before it.
    RunParameters parameters;
};

// `previous` supplies the members not captured in this call.
RunCheckResult CheckRunInputs(const FieldTexts& texts, const RunParameters& previous);

} // namespace duva
