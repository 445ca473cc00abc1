// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/impurity_degeneracy.h"

#include "model/model_text.h"
#include "model/numtext.h"

#include <cmath>

namespace duva {

bool IsOriginalDegeneracy(const DegeneracyFactors& factors) {
    return factors.donor == kOriginalDegeneracy.donor &&
           factors.acceptor == kOriginalDegeneracy.acceptor;
}

bool ReadDegeneracyFactor(const std::string& text, bool donor, double& value,
                          std::string& message) {
    double read = 0;
    if (!TryParseNumber(text, read) || !std::isfinite(read) || !(read > 0)) {
        message = ModelText::Fill(ModelText::Tr("%1 は０より大きい数にしてください"),
                                  {donor ? "g_D" : "g_A"});
        return false;
    }
    value = read;
    return true;
}

std::string DegeneracyLine(const DegeneracyFactors& factors) {
    if (IsOriginalDegeneracy(factors))
        return {};
    return "縮退因子: g_D = " + FormatGeneral(factors.donor) +
           ", g_A = " + FormatGeneral(factors.acceptor);
}

} // namespace duva
