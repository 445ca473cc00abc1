// SPDX-License-Identifier: GPL-3.0-or-later
// The transport quantities as a fit's model: a measured Hall coefficient or
// resistivity compared with the two-carrier formulas of transport.h at the
// carrier densities of the exact neutrality solution.
//
// The Hall coefficient is fitted with its sign, so that a run through the
// Hall reversal (p-type crystals heated into the intrinsic range, where the
// more mobile electrons take over) is fitted as a whole. A logarithm of |R_H|
// has no value at the reversal; the residual is defined through zero:
//   r_i = asinh(R_i / s) - asinh(R_model(T_i) / s)
// with the scale s = one tenth of the median |R_H| of the points (HallScale).
// Where |R| >> s this is ln(R_i / R_model), the relative residual of every
// other fit; near the reversal it becomes (R_i - R_model) / s, an absolute
// residual on the scale of the data, so a point at the crossing counts as
// much as its neighbours and a model of the wrong sign is simply far off.
// When every point carries an uncertainty, the residual is the plain
// (R_i - R_model) / sigma_R,i instead, with sigma_R = |R| sigma_n / n_H
// (the relative uncertainty of the Hall density is that of R_H).
//
// A point's R_H is MeasuredPoint::hallCoefficient; a point without one
// (0 with a Hall density > 0) has R_H = -+r_H / (q n_H) of the request's
// carrier type. The resistivity is fitted as ln rho in Ohm cm.
#pragma once

#include "model/doping_fit.h"
#include "model/transport.h"

#include <optional>
#include <vector>

namespace duva {

enum class TransportQuantity { Hall, Resistivity };

// The transport quantities of the model at T: the exact neutrality
// solution, the ionised densities at its Fermi level, then
// EvaluateTransport. Throws std::domain_error where the model has no value.
TransportPoint ModelTransport(const RunParameters& run, const TransportParameters& transport,
                              double temperature);

// ln n_H (cm^-3) for a measured R_H of the sign of `carrier` (Electrons:
// negative), or ln rho (Ohm cm); NaN where the model's R_H has the other
// sign. Throws std::domain_error as ModelTransport.
double ModelLogTransport(TransportQuantity quantity, MeasuredQuantity carrier,
                         const RunParameters& run, const TransportParameters& transport,
                         double temperature);

// `request` with its model replaced by the two-carrier one with `transport`
// (the request's transport values): the signed Hall residual above, or
// ln rho; the points hold R_H (and n_H) or rho.
FitRequest WithTransportModel(FitRequest request, TransportQuantity quantity,
                              const TransportParameters& transport);

// A Hall coefficient and a resistivity measured on the same sample, fitted
// together: the request's points are the Hall points, `resistivity` the
// rho points (Ohm cm in `density`), appended to them marked as such. The
// Hall points keep the residual above (its scale from them alone), the
// resistivity points have ln rho - ln rho_model; both are relative
// residuals of about the same size, so neither quantity needs a weight of
// its own. With an uncertainty on every point of both, each is weighted
// by it instead. The mobilities are fixed by rho and the Hall factor by
// R_H, which a Hall run alone cannot tell apart from the densities.
FitRequest WithJointTransportModel(FitRequest request,
                                   const std::vector<MeasuredPoint>& resistivity,
                                   const TransportParameters& transport);

// The points' R_H, cm^3/C: hallCoefficient, or from the Hall density with
// the sign of `carrier` and the Hall factor where it is 0.
std::vector<double> HallCoefficients(const std::vector<MeasuredPoint>& points,
                                     MeasuredQuantity carrier, double hallFactor);
// s of the residual: a tenth of the median nonzero |R|; 1 without any.
double HallScale(const std::vector<double>& hallCoefficients);

// True when the points' R_H take both signs: a Hall reversal, which only the
// two-carrier model can follow.
bool HasBothHallSigns(const std::vector<MeasuredPoint>& points);

// The reversal of the measured R_H: the first change of sign in
// temperature order, interpolated linearly between the two bracketing
// points (the point's own temperature where R_H is 0). None without one.
std::optional<double> DataHallReversal(const std::vector<MeasuredPoint>& points);

// The model's reversal between `low` and `high` (K): the lowest root of
// R_H(T), bracketed on a grid of 200 steps in T and refined by Brent's
// method to 1e-6 K. None when R_H keeps its sign there (or has no value).
std::optional<double> ModelHallReversal(const RunParameters& run,
                                        const TransportParameters& transport, double low,
                                        double high);

} // namespace duva
