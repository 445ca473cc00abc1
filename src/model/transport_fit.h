// SPDX-License-Identifier: GPL-3.0-or-later
// The transport quantities as a fit's model: a measured Hall coefficient or
// resistivity compared with the two-carrier formulas of transport.h at the
// carrier densities of the exact neutrality solution.
//
// The Hall coefficient is fitted as its Hall density n_H = r_H / (q |R_H|),
// the form the measured table gives it in (MeasuredSeries): the model's is
// r_H / (q |R_H,model|) with the two-carrier R_H, where r_H is the Hall
// factor of the transport parameters. A model whose R_H has the other sign
// than the measured one (or is 0) has no value at that point. The
// resistivity is fitted as rho in Ohm cm.
#pragma once

#include "model/doping_fit.h"
#include "model/transport.h"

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

// `request` with its model replaced by ModelLogTransport; the points hold
// n_H or rho.
FitRequest WithTransportModel(FitRequest request, TransportQuantity quantity,
                              const TransportParameters& transport);

} // namespace duva
