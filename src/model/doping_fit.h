// SPDX-License-Identifier: GPL-3.0-or-later
// Least-squares fit of the carrier model to measured densities.
//
// Residuals are relative, in logarithms: r_i = (ln y_i - ln y_model(T_i)) / s_i,
// with s_i = sigma_i / y_i when the point has an uncertainty sigma_i, else 1.
// y_model is n or p from SolveNeutralityExact at T_i, so the objective is
// smooth in every parameter. (A request may give its own residual, as the
// signed Hall coefficient of transport_fit.h does.) GSL's trust-region
// Levenberg-Marquardt (gsl_multifit_nlinear) minimises sum r_i^2 with a
// forward-difference Jacobian (a backward one where the forward step leaves
// the model's domain).
//
// Every parameter stays inside physical bounds (FitParameterBounds):
// densities 1e6-1e22 cm^-3, levels between 0 and Eg(0), masses 0.01-10 m0,
// Eg(0) 0.05-5 eV, and of the transport model mobilities mu_L300 1-1e6
// cm^2/(V s), their exponents 0-5 and r_H 0.1-10. The solver moves an
// unbounded u per parameter and the parameter's value v (log10 of a density
// or a mobility, the value itself otherwise) is
//   v = low + (high - low) / (1 + exp(-u)),
// so no step can leave the bounds. A trial step at which the model has no
// value at some point (or the residual is not finite) gets a residual of
// kFailedStepResidual at every point: its chi2 is far above any accepted
// one, so the trust region rejects the step and shrinks its radius; such a
// position is never accepted. A start without a value at every point is
// refused.
//
// Standard errors come from the covariance (J^T J)^-1 in u at the minimum,
// scaled by sqrt(chi2/dof) when no point carries an uncertainty (the scatter
// of the data then stands in for it), carried to v by dv/du (the same as
// the covariance taken in v itself) and to a density or mobility from its
// log10 value: sigma_N = N ln(10) sigma_log10N.
//
// The status says what the result is worth. Converged needs the solver's
// end (its convergence test, or no step that lowers chi2 any more, which
// from the first step on means a start at the minimum already) at a
// minimum: no single parameter's Gauss-Newton step promises a reduction of
// chi2 beyond 1e-6 of it (at the edge of the model's domain the steps
// shrink while chi2 still falls beyond it). It needs as well a finite chi2
// no larger than the start's, finite values, every point evaluated at the
// final values, every fitted parameter moving some point (one that moves
// none keeps its start value with an infinite error), and no parameter
// within kBoundMargin of its range at a bound (AtBound). Anything else is
// NotConverged, with `reason` naming the cause and the parameter.
#pragma once

#include "model/carrier_model.h"
#include "model/transport.h"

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
    // The transport model's (transport_fit.h): only a fit of a Hall
    // coefficient or a resistivity depends on them.
    ElectronMobility,         // mu_L300 of electrons, cm^2/(V s)
    HoleMobility,             // mu_L300 of holes, cm^2/(V s)
    ElectronMobilityExponent, // a of electrons
    HoleMobilityExponent,     // a of holes
    HallFactor,               // r_H
};
inline constexpr int kFitParameterCount = 12;

// Nd or Na.
bool IsDensityParameter(FitParameter parameter);
// One of the transport model's parameters.
bool IsTransportParameter(FitParameter parameter);
// Fitted as log10 of its value: the densities and the mobilities, which
// span decades.
bool IsLogarithmicParameter(FitParameter parameter);

enum class MeasuredQuantity { Electrons, Holes };

struct MeasuredPoint {
    double temperature = 0;     // K
    double density = 0;         // cm^-3, > 0
    double sigma = 0;           // cm^-3, absolute uncertainty; 0 when not given
    double hallCoefficient = 0; // R_H in cm^3/C, signed; Hall rows only
    // A resistivity row of a joint Hall and resistivity fit
    // (WithJointTransportModel): `density` holds rho in Ohm cm.
    bool resistivity = false;
};

// The parameter's value in the unit a user reads and types: cm^-3, meV, m0,
// eV, cm^2/(V s), or none. A transport parameter is read from (and written
// to) `transport`; the forms without it take the carrier model's only.
double FitParameterValue(FitParameter parameter, const RunParameters& run,
                         const TransportParameters& transport);
double FitParameterValue(FitParameter parameter, const RunParameters& run);
void SetFitParameterValue(FitParameter parameter, double value, RunParameters& run,
                          TransportParameters& transport);
void SetFitParameterValue(FitParameter parameter, double value, RunParameters& run);

// The range a fitted parameter is held in, in the unit of FitParameterValue;
// a level's upper end is the start's Eg(0). Mobilities 1-1e6 cm^2/(V s),
// their exponents 0-5, r_H 0.1-10.
struct FitBounds {
    double low = 0;
    double high = 0;
};
FitBounds FitParameterBounds(FitParameter parameter, const RunParameters& start);

// The short name shown in messages: "Nd", "ΔEd", "Eg(0)", "μn(300 K)", ...
const char* FitParameterName(FitParameter parameter);

struct FitRequest {
    RunParameters start;              // every value, fitted or held
    TransportParameters transport;    // the transport model's, fitted or held
    std::vector<FitParameter> fitted; // in the order they are reported
    MeasuredQuantity quantity = MeasuredQuantity::Electrons;
    std::vector<MeasuredPoint> points; // the points of the range to fit
    int maxIterations = 200;
    const std::atomic<bool>* stop = nullptr; // polled once an iteration
    // When set, the model's ln y at T in place of ModelLogDensity of
    // `quantity` (transport_fit.h); NaN or std::domain_error where it has
    // no value.
    std::function<double(const RunParameters& run, const TransportParameters& transport,
                         double temperature)>
        logModel;
    // When set, the weighted residual r_i of a point in place of the
    // logarithmic one (and of logModel); NaN or std::domain_error where the
    // model has no value. The points' densities are not used then.
    std::function<double(const RunParameters& run, const TransportParameters& transport,
                         const MeasuredPoint& point)>
        residual;
};

struct FittedValue {
    FitParameter parameter;
    double value = 0;         // unit of FitParameterValue
    double standardError = 0; // same unit
};

struct FitResult {
    enum class Status { Converged, NotConverged, AtBound, Stopped, Failed };
    Status status = Status::Failed;
    std::string reason;                  // Japanese, one sentence, for NotConverged and AtBound
    RunParameters fitted;                // start with the fitted values put in
    TransportParameters fittedTransport; // the request's transport, likewise
    std::vector<FittedValue> values;     // in the order of FitRequest::fitted
    std::vector<std::vector<double>> correlation;
    double chi2 = 0;
    double startChi2 = 0; // chi2 at the start values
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

// The status as a script reads it: "converged", "not-converged",
// "at-bound", "stopped", "failed".
const char* FitStatusName(FitResult::Status status);

// A parameter counts as poorly determined above these.
inline constexpr double kPoorRelativeError = 0.5;
inline constexpr double kStrongCorrelation = 0.95;
// A value this close to an end of its range, as a fraction of the range (of
// log10 N for a density), is at the bound.
inline constexpr double kBoundMargin = 1e-4;
// A fit's residuals beyond these (their root mean square, or chi2/dof when
// every point has an uncertainty) whose signs run in long stretches are a
// model that misses the data: the result warns of it (its status stays
// what the minimisation gave).
inline constexpr double kMisfitRms = 0.2;
inline constexpr double kMisfitReducedChi2 = 4;
// The residual of every point for a trial step where the model has no value.
inline constexpr double kFailedStepResidual = 1e100;

} // namespace duva
