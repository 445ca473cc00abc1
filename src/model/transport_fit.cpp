// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/transport_fit.h"

#include "model/exact_neutrality.h"
#include "model/teaching_aids.h"

#include <cmath>
#include <limits>

namespace duva {

TransportPoint ModelTransport(const RunParameters& run, const TransportParameters& transport,
                              double temperature) {
    const ExactPoint point =
        SolveNeutralityExact(run.statistics, temperature, run.material, run.doping);
    const ChargeDensities c =
        EvaluateChargesWith(run.statistics, point.fermiLevel, point.band, run.doping);
    return EvaluateTransport(temperature, std::exp(point.logElectrons), std::exp(point.logHoles),
                             c.ionisedDonors, c.ionisedAcceptors, transport);
}

double ModelLogTransport(TransportQuantity quantity, MeasuredQuantity carrier,
                         const RunParameters& run, const TransportParameters& transport,
                         double temperature) {
    const TransportPoint t = ModelTransport(run, transport, temperature);
    if (quantity == TransportQuantity::Resistivity)
        return std::log(t.resistivity);
    const bool negative = carrier == MeasuredQuantity::Electrons;
    if (!(negative ? t.hallCoefficient < 0 : t.hallCoefficient > 0))
        return std::numeric_limits<double>::quiet_NaN();
    return std::log(transport.hallFactor / (kElementaryCharge * std::fabs(t.hallCoefficient)));
}

FitRequest WithTransportModel(FitRequest request, TransportQuantity quantity,
                              const TransportParameters& transport) {
    const MeasuredQuantity carrier = request.quantity;
    request.logModel = [quantity, carrier, transport](const RunParameters& run, double t) {
        return ModelLogTransport(quantity, carrier, run, transport, t);
    };
    return request;
}

} // namespace duva
