// SPDX-License-Identifier: GPL-3.0-or-later
// Least-squares fit of the carrier model to measured densities.
//
// Residuals are relative, in logarithms: r_i = (ln y_i - ln y_model(T_i)) / s_i,
// with s_i = sigma_i / y_i when the point has an uncertainty sigma_i, else 1.
// y_model is n or p from SolveNeutralityExact at T_i, so the objective is
// smooth in every parameter. Densities are fitted as log10 values, levels in
// meV, masses in m0, Eg(0) in eV. GSL's trust-region Levenberg-Marquardt
// (gsl_multifit_nlinear) minimises sum r_i^2 with a forward-difference
// Jacobian.
//
// Standard errors come from the covariance (J^T J)^-1 at the minimum, scaled
// by sqrt(chi2/dof) when no point carries an uncertainty (the scatter of the
// data then stands in for it). A density's error is carried over from its
// log10 value: sigma_N = N ln(10) sigma_log10N.
//
// A parameter is flagged as poorly determined when its relative error is over
// kPoorRelativeError (for a density: the factor exp(sigma_N / N) - 1 =
// 10^sigma_log10N - 1 of its one-sigma range upwards) or when it correlates
// with another fitted parameter more strongly than kStrongCorrelation. A
// parameter the points do not depend on at all has an infinite error.
#pragma once

#include "model/carrier_model.h"

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace duva {

enum class FitParameter {
    DonorDensity,    // Nd, cm^-3
    AcceptorDensity, // Na, cm^-3
    DonorLevel,      // dEd, shown in meV
    AcceptorLevel,   // dEa, shown in meV
    ElectronMass,    // me/m0
    HoleMass,        // mh/m0
    GapAtZero,       // Eg(0), eV
};

enum class MeasuredQuantity { Electrons, Holes };

struct MeasuredPoint {
    double temperature = 0;     // K
    double density = 0;         // cm^-3, > 0
    double sigma = 0;           // cm^-3, absolute uncertainty; 0 when not given
    double hallCoefficient = 0; // R_H in cm^3/C, signed; Hall rows only
};

// The parameter's value in the unit a user reads and types: cm^-3, meV, m0, eV.
double FitParameterValue(FitParameter parameter, const RunParameters& run);
void SetFitParameterValue(FitParameter parameter, double value, RunParameters& run);

struct FitRequest {
    RunParameters start;              // every value, fitted or held
    std::vector<FitParameter> fitted; // in the order they are reported
    MeasuredQuantity quantity = MeasuredQuantity::Electrons;
    std::vector<MeasuredPoint> points; // the points of the range to fit
    int maxIterations = 200;
    const std::atomic<bool>* stop = nullptr; // polled once an iteration
    // When set, the model's ln y at T in place of ModelLogDensity of
    // `quantity` (transport_fit.h); NaN or std::domain_error where it has
    // no value.
    std::function<double(const RunParameters& run, double temperature)> logModel;
};

struct FittedValue {
    FitParameter parameter;
    double value = 0;         // unit of FitParameterValue
    double standardError = 0; // same unit
};

struct FitResult {
    enum class Status { Converged, NotConverged, Stopped, Failed };
    Status status = Status::Failed;
    RunParameters fitted;            // start with the fitted values put in
    std::vector<FittedValue> values; // in the order of FitRequest::fitted
    std::vector<std::vector<double>> correlation;
    double chi2 = 0;
    int dof = 0;
    int iterations = 0;
    bool weighted = false;             // every point had an uncertainty
    std::vector<std::string> warnings; // Japanese, one sentence each
    std::string error;                 // Japanese, for Failed
};

// ln n or ln p of the model at T; throws std::domain_error where the model
// has no value (see SolveNeutralityExact).
double ModelLogDensity(MeasuredQuantity quantity, const RunParameters& run, double temperature);

FitResult FitDoping(const FitRequest& request);

// A parameter counts as poorly determined above these.
inline constexpr double kPoorRelativeError = 0.5;
inline constexpr double kStrongCorrelation = 0.95;

} // namespace duva
