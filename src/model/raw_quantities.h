// SPDX-License-Identifier: GPL-3.0-or-later
// The quantities a lab records, turned into the ones the fit uses.
//
// A Hall run logs the Hall voltage U_H at a fixed sample current I, field B
// and sample thickness d; a resistivity run the voltage U_p along a bar (or
// its resistance R = U_p / I) with the bar's length L between the voltage
// contacts and its width w, or the two van der Pauw resistances R_A, R_B,
// or the conductivity sigma. In SI units:
//
//   R_H = U_H d / (I B)                                  (m^3/C)
//   rho = R w d / L,  R = U_p / I                        (Ohm m)
//   exp(-pi R_A d / rho) + exp(-pi R_B d / rho) = 1      (van der Pauw)
//   rho = 1 / sigma
//
// The van der Pauw equation is solved for rho with GSL's Brent method
// between pi d min(R_A, R_B) / ln 2 (where the sum is at most 1) and
// pi d (R_A + R_B) / (2 ln 2) (where it is at least 1, by convexity), to
// the last bit a double holds.
#pragma once

#include <string>

namespace duva {

// The sample and the run's fixed settings, in SI units; 0 where not given.
struct SampleSheet {
    double current = 0;   // I, A
    double field = 0;     // B, T
    double thickness = 0; // d, m
    double length = 0;    // L, m (between the voltage contacts)
    double width = 0;     // w, m
};

// How the sign of a Hall voltage is taken: the polarity depends on the
// wiring, and a lab that knows its sample's type says so. NType makes the
// first nonzero R_H of the file negative (every row's sign is flipped when
// it is positive), PType makes it positive; the rows keep their signs
// relative to the first, so a reversal stays one.
enum class HallSign { AsMeasured, NType, PType };

// R_H in m^3/C of a Hall voltage in V with I in A, B in T, d in m.
double HallCoefficientOfVoltage(double hallVoltage, const SampleSheet& sample);
// rho in Ohm m of a bar's resistance in Ohm.
double BarResistivity(double resistance, const SampleSheet& sample);
// rho in Ohm m of the van der Pauw resistances in Ohm and d in m. NaN when
// a resistance or d is not positive and finite.
double VanDerPauwResistivity(double resistanceA, double resistanceB, double thickness);

// The value of a sample sheet field as a user types it ("30mA", "300 mT",
// "1 mm", "1e-3 m") into `value` in SI units; false when it is not a
// positive number in a unit of the field. `field` names the struct member:
// 'I', 'B', 'd', 'L', 'w'.
bool ParseSampleValue(char field, const std::string& text, double& value);

} // namespace duva
