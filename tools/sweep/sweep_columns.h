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
    bool given = false;                                       // --columns was given
    std::map<TransportField, std::string> transport;          // the texts as given
    MobilityModel mobility = MobilityModel::ConwellWeisskopf; // --mobility
};

// The word of --mobility for `model`: conwell-weisskopf, masetti,
// masetti-arsenic.
const char* MobilityOptionText(MobilityModel model);

// --columns, --mobility and the transport options.
bool IsColumnOption(std::string_view name);
// Takes one of them. Throws ToolError (UsageError) when its value is wrong.
void TakeColumnOption(const std::string& name, const std::string& value, ColumnOptions& options);
// After every option is read: the transport options need --columns
// transport, and --columns needs csv or tsv (`table`). Throws ToolError
// (UsageError) when they do not.
void CheckColumnOptions(const ColumnOptions& options, bool table);

// The transport parameters of a sweep with `texts`: the defaults of its
// material (Si when the material index names none), then the options and
// the mobility model. Throws ToolError (kExitRefused) "<option>:
// <reason><where>" when a value is refused or Masetti's mobility is asked
// of a material other than Si; `where` says which sweep of several it is
// about.
TransportParameters SweepTransport(const ColumnOptions& options, const FieldTexts& texts,
                                   const std::string& where = {});

// "# --columns=aids,transport" and, with transport, one line per transport
// parameter given a value (r_Hp only when it is given), one with the
// physical constants and "# --mobility=masetti" when the mobility is not
// Conwell-Weisskopf's. `materialLabel`, when not
// empty, starts each parameter line (a sweep over materials prints the
// values of each).
std::string ColumnCommentLines(const ColumnOptions& options);
std::string TransportCommentLines(const ColumnOptions& options, const FieldTexts& texts,
                                  const std::string& materialLabel);

} // namespace duva
