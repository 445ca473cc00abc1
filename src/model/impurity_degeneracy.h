// SPDX-License-Identifier: GPL-3.0-or-later
// The choices of the impurity levels' degeneracy factors g_D and g_A
// (DegeneracyFactors, carrier_model.h):
//   Nd+ = Nd / (1 + g_D exp((EF - Ed) / kT)),   Ed = Eg - dEd
//   Na- = Na / (1 + g_A exp((Ea - EF) / kT)),   Ea = Ev + dEa
// The original model takes g_D = 0.5 and g_A = 4. Textbooks take g_D = 2 (a
// donor level holds one electron of either spin) and g_A = 4 (two spins
// times the two degenerate valence bands at k = 0): the original's 0.5 is
// 1/g_D, the factor of the form Nd+ = Nd / (1 + (1/g_D) exp(...)) in which
// the ratio is written the other way round. With g_D = 2 a donor stays
// neutral four times as readily; in uncompensated freeze-out, where
// n ~ sqrt(Nc Nd / g_D) exp(-dEd / 2kT), n is half the original's.
//
// The choice goes into the text result, the report and the batch tools'
// comments only when it is not the original's, so a run with the original
// factors writes the same bytes as before the choice existed.
#pragma once

#include "model/carrier_model.h"

#include <string>

namespace duva {

enum class DegeneracyChoice { Original, Textbook, Typed };

inline constexpr DegeneracyFactors kOriginalDegeneracy{kDonorFactor, kAcceptorFactor};
inline constexpr DegeneracyFactors kTextbookDegeneracy{2.0, 4.0};

// Both factors equal the original model's (the bits compared).
bool IsOriginalDegeneracy(const DegeneracyFactors& factors);

// A typed factor: a number (the program's number syntax), finite and greater
// than 0. On refusal false, with a Japanese message naming g_D
// (`donor`) or g_A, "g_D は０より大きい数にしてください" (a text that is not a number, 0,
// a negative number or one beyond the double range).
bool ReadDegeneracyFactor(const std::string& text, bool donor, double& value, std::string& message);

// The line after the inputs in the text result and the report (row 17 of
// column 0), "縮退因子: g_D = 2, g_A = 4"; "" for the original factors.
// Data, never translated.
std::string DegeneracyLine(const DegeneracyFactors& factors);

} // namespace duva
