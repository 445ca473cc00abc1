// SPDX-License-Identifier: GPL-3.0-or-later
// The optional columns of the batch tool's csv and tsv (--columns) and the
// transport parameters they are computed with.
#pragma once

#include "model/curve_columns.h"
#include "model/input_fields.h"
#include "model/transport.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace duva {

struct TransportOption {
    const char* name; // "--permittivity"
    TransportField field;
    const char* help;
};
std::span<const TransportOption> TransportOptions();

struct ColumnOptions {
    CurveColumnSet set;
    bool given = false;                              // --columns was given
    std::map<TransportField, std::string> transport; // the texts as given
};

// --columns and the transport options.
bool IsColumnOption(std::string_view name);
// Takes one of them. false with a message in `error` (starting `program`,
// "name: ") when its value is wrong.
bool TakeColumnOption(const std::string& program, const std::string& name, const std::string& value,
                      ColumnOptions& options, std::string& error);
// After every option is read: the transport options need --columns
// transport, and --columns needs csv or tsv (`table`).
bool CheckColumnOptions(const std::string& program, const ColumnOptions& options, bool table,
                        std::string& error);

// The transport parameters of a sweep with `texts`: the defaults of its
// material (Si when the material index names none), then the options.
// false when a value is refused: `option` names it, `message` says why.
bool SweepTransport(const ColumnOptions& options, const FieldTexts& texts,
                    TransportParameters& transport, std::string& option, std::string& message);

// "# --columns=aids,transport" and, with transport, one line per transport
// parameter and one with the physical constants. `materialLabel`, when not
// empty, starts each parameter line (a sweep over materials prints the
// values of each).
std::string ColumnCommentLines(const ColumnOptions& options);
std::string TransportCommentLines(const ColumnOptions& options, const FieldTexts& texts,
                                  const std::string& materialLabel);

} // namespace duva
