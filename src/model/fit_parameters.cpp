// SPDX-License-Identifier: GPL-3.0-or-later
// The fitted parameters: where each lives in the model, its range, its
// name, and the statuses' names (doping_fit.h).
#include "model/doping_fit.h"
#include "model/parameter_catalogue.h"

#include <cmath>

namespace duva {

bool IsDensityParameter(FitParameter p) {
    return p == FitParameter::DonorDensity || p == FitParameter::AcceptorDensity;
}

bool IsTransportParameter(FitParameter parameter) {
    return int(parameter) >= int(FitParameter::ElectronMobility);
}

bool IsLogarithmicParameter(FitParameter parameter) {
    return IsDensityParameter(parameter) || parameter == FitParameter::ElectronMobility ||
           parameter == FitParameter::HoleMobility;
}

namespace {

// The member of TransportParameters a transport parameter is.
double TransportParameters::*TransportMember(FitParameter parameter) {
    switch (parameter) {
    case FitParameter::ElectronMobility:
        return &TransportParameters::electronMobility;
    case FitParameter::HoleMobility:
        return &TransportParameters::holeMobility;
    case FitParameter::ElectronMobilityExponent:
        return &TransportParameters::electronMobilityExponent;
    case FitParameter::HoleMobilityExponent:
        return &TransportParameters::holeMobilityExponent;
    case FitParameter::HallFactor:
        return &TransportParameters::hallFactor;
    default:
        return nullptr;
    }
}

} // namespace

double FitParameterValue(FitParameter parameter, const RunParameters& run,
                         const TransportParameters& transport) {
    if (const auto member = TransportMember(parameter))
        return transport.*member;
    return FitParameterValue(parameter, run);
}

void SetFitParameterValue(FitParameter parameter, double value, RunParameters& run,
                          TransportParameters& transport) {
    if (const auto member = TransportMember(parameter))
        transport.*member = value;
    else
        SetFitParameterValue(parameter, value, run);
}

double FitParameterValue(FitParameter parameter, const RunParameters& run) {
    // A transport parameter is not the carrier model's.
    const ParameterEntry& e = ParameterOfFit(parameter);
    return e.field ? FieldValue(*e.field, run) : NAN;
}

void SetFitParameterValue(FitParameter parameter, double value, RunParameters& run) {
    const ParameterEntry& e = ParameterOfFit(parameter);
    if (e.field)
        e.value(run) = value * e.scale;
}

FitBounds FitParameterBounds(FitParameter parameter, const RunParameters& start) {
    switch (parameter) {
    case FitParameter::DonorDensity:
    case FitParameter::AcceptorDensity:
        return {1e6, 1e22};
    case FitParameter::DonorLevel:
    case FitParameter::AcceptorLevel:
        return {0, start.material.gapAtZero / kMilli};
    case FitParameter::ElectronMass:
    case FitParameter::HoleMass:
        return {0.01, 10};
    case FitParameter::GapAtZero:
        return {0.05, 5};
    case FitParameter::ElectronMobility:
    case FitParameter::HoleMobility:
        return {1, 1e6};
    case FitParameter::ElectronMobilityExponent:
    case FitParameter::HoleMobilityExponent:
        return {0, 5};
    case FitParameter::HallFactor:
        return {0.1, 10};
    }
    return {};
}

const char* FitParameterName(FitParameter p) {
    return ParameterOfFit(p).symbol;
}

const char* FitStatusName(FitResult::Status status) {
    switch (status) {
    case FitResult::Status::Converged:
        return "converged";
    case FitResult::Status::NotConverged:
        return "not-converged";
    case FitResult::Status::AtBound:
        return "at-bound";
    case FitResult::Status::Stopped:
        return "stopped";
    case FitResult::Status::Failed:
        return "failed";
    }
    return "failed";
}

} // namespace duva
