// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/doping_fit.h"
#include "model/model_text.h"

#include "model/exact_neutrality.h"

#include <gsl/gsl_blas.h>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_matrix.h>
#include <gsl/gsl_multifit_nlinear.h>
#include <gsl/gsl_vector.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace duva {
namespace {

const bool kGslHandlerOff = [] {
    gsl_set_error_handler_off();
    return true;
}();

// A residual for parameters where the model has no value: large enough that
// the trust region rejects the step, finite so the arithmetic stays sound.
constexpr double kRejectedResidual = 1e3;

bool IsDensity(FitParameter p) {
    return p == FitParameter::DonorDensity || p == FitParameter::AcceptorDensity;
}

// The value the minimiser moves: log10 of a density, the parameter itself
// otherwise.
double ToInternal(FitParameter p, double value) {
    return IsDensity(p) ? std::log10(value) : value;
}
double FromInternal(FitParameter p, double x) {
    return IsDensity(p) ? std::pow(10.0, x) : x;
}

const char* ParameterName(FitParameter p) {
    switch (p) {
    case FitParameter::DonorDensity:
        return "Nd";
    case FitParameter::AcceptorDensity:
        return "Na";
    case FitParameter::DonorLevel:
        return "ΔEd";
    case FitParameter::AcceptorLevel:
        return "ΔEa";
    case FitParameter::ElectronMass:
        return "me/m0";
    case FitParameter::HoleMass:
        return "mh/m0";
    case FitParameter::GapAtZero:
        return "Eg(0)";
    }
    return "";
}

struct Problem {
    const FitRequest* request;
    std::vector<double> logMeasured; // ln y_i
    std::vector<double> weight;      // 1 / s_i
};

RunParameters WithInternal(const Problem& problem, const gsl_vector* x) {
    RunParameters run = problem.request->start;
    const auto& fitted = problem.request->fitted;
    for (size_t i = 0; i < fitted.size(); ++i)
        SetFitParameterValue(fitted[i], FromInternal(fitted[i], gsl_vector_get(x, i)), run);
    return run;
}

int Residuals(const gsl_vector* x, void* params, gsl_vector* f) {
    const Problem& problem = *static_cast<const Problem*>(params);
    const RunParameters run = WithInternal(problem, x);
    const auto& points = problem.request->points;
    for (size_t i = 0; i < points.size(); ++i) {
        double r = kRejectedResidual;
        try {
            const FitRequest& request = *problem.request;
            const double model =
                request.logModel ? request.logModel(run, points[i].temperature)
                                 : ModelLogDensity(request.quantity, run, points[i].temperature);
            if (std::isfinite(model))
                r = (problem.logMeasured[i] - model) * problem.weight[i];
        } catch (const std::domain_error&) {
        }
        gsl_vector_set(f, i, std::isfinite(r) ? r : kRejectedResidual);
    }
    return GSL_SUCCESS;
}

// Columns of the Jacobian that are zero beside the largest: parameters the
// points do not depend on. The covariance gives them a zero error, which
// would read as perfectly determined.
std::vector<bool> VanishingColumns(const gsl_matrix* jacobian) {
    std::vector<double> norms(jacobian->size2, 0.0);
    double largest = 0;
    for (size_t j = 0; j < jacobian->size2; ++j) {
        gsl_vector_const_view column = gsl_matrix_const_column(jacobian, j);
        norms[j] = gsl_blas_dnrm2(&column.vector);
        largest = std::max(largest, std::isfinite(norms[j]) ? norms[j] : 0.0);
    }
    std::vector<bool> vanishing(jacobian->size2);
    for (size_t j = 0; j < norms.size(); ++j)
        vanishing[j] = !(norms[j] > 1e-10 * largest) || !(norms[j] > 0);
    return vanishing;
}

bool AllColumnsVanish(gsl_multifit_nlinear_workspace* work) {
    const std::vector<bool> v = VanishingColumns(gsl_multifit_nlinear_jac(work));
    return std::all_of(v.begin(), v.end(), [](bool b) { return b; });
}

std::string Format(const char* format, double a, double b = 0) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

using VectorPtr = std::unique_ptr<gsl_vector, decltype(&gsl_vector_free)>;

// The fitted parameters' starting values, in the fit's internal units.
VectorPtr StartingPoint(const FitRequest& request) {
    const size_t p = request.fitted.size();
    VectorPtr x(gsl_vector_alloc(p), &gsl_vector_free);
    for (size_t i = 0; i < p; ++i) {
        double start = FitParameterValue(request.fitted[i], request.start);
        if (IsDensity(request.fitted[i]) && !(start > 0)) {
            // No density to start a logarithm from: a small fraction of the
            // other dopant, which the fit can raise or lower by decades.
            const double other = request.fitted[i] == FitParameter::AcceptorDensity
                                     ? request.start.doping.donorDensity
                                     : request.start.doping.acceptorDensity;
            start = other > 0 ? other * 1e-3 : 1e12;
        }
        gsl_vector_set(x.get(), i, ToInternal(request.fitted[i], start));
    }
    return x;
}

// Steps the solver until it converges, makes no progress, fails, is stopped
// or reaches the request's iteration limit; sets the result's status and
// iteration count.
void Iterate(const FitRequest& request, gsl_multifit_nlinear_workspace* work, FitResult& result) {
    const double xtol = 1e-10, gtol = std::cbrt(GSL_DBL_EPSILON), ftol = 1e-12;
    result.status = FitResult::Status::NotConverged;
    for (int iteration = 0; iteration < request.maxIterations; ++iteration) {
        if (request.stop && request.stop->load(std::memory_order_relaxed)) {
            result.status = FitResult::Status::Stopped;
            break;
        }
        const int status = gsl_multifit_nlinear_iterate(work);
        result.iterations = iteration + 1;
        if (status == GSL_ENOPROG) {
            // No step lowers chi2 any more: the minimum at this precision,
            // or, at the first step, a start that no fitted parameter moves.
            result.status = iteration > 0 || AllColumnsVanish(work)
                                ? FitResult::Status::Converged
                                : FitResult::Status::NotConverged;
            break;
        }
        if (status != GSL_SUCCESS)
            break;
        int info = 0;
        if (gsl_multifit_nlinear_test(xtol, gtol, ftol, &info, work) == GSL_SUCCESS) {
            result.status = FitResult::Status::Converged;
            break;
        }
    }
}

// The standard errors and correlations of the fitted values from the
// covariance at the solver's position (chi2 and dof already set); which
// parameters no point in the range depends on.
std::vector<bool> TakeErrors(const FitRequest& request, gsl_multifit_nlinear_workspace* work,
                             FitResult& result) {
    const size_t p = request.fitted.size();
    std::unique_ptr<gsl_matrix, decltype(&gsl_matrix_free)> covariance(gsl_matrix_alloc(p, p),
                                                                       &gsl_matrix_free);
    gsl_multifit_nlinear_covar(gsl_multifit_nlinear_jac(work), 0.0, covariance.get());
    const std::vector<bool> vanishing = VanishingColumns(gsl_multifit_nlinear_jac(work));
    const double scale = result.weighted ? 1.0 : std::sqrt(result.chi2 / result.dof);
    result.correlation.assign(p, std::vector<double>(p, 0.0));
    for (size_t i = 0; i < p; ++i) {
        const FitParameter parameter = request.fitted[i];
        const double value = FitParameterValue(parameter, result.fitted);
        const double internalError =
            vanishing[i] ? INFINITY : scale * std::sqrt(gsl_matrix_get(covariance.get(), i, i));
        const double error =
            IsDensity(parameter) ? value * std::log(10.0) * internalError : internalError;
        result.values.push_back({parameter, value, error});
        for (size_t j = 0; j < p; ++j) {
            const double denominator = std::sqrt(gsl_matrix_get(covariance.get(), i, i) *
                                                 gsl_matrix_get(covariance.get(), j, j));
            result.correlation[i][j] =
                denominator > 0 ? gsl_matrix_get(covariance.get(), i, j) / denominator : 0.0;
        }
    }
    return vanishing;
}

} // namespace

double FitParameterValue(FitParameter parameter, const RunParameters& run) {
    switch (parameter) {
    case FitParameter::DonorDensity:
        return run.doping.donorDensity;
    case FitParameter::AcceptorDensity:
        return run.doping.acceptorDensity;
    case FitParameter::DonorLevel:
        return run.doping.donorLevel / kMilli;
    case FitParameter::AcceptorLevel:
        return run.doping.acceptorLevel / kMilli;
    case FitParameter::ElectronMass:
        return run.material.electronMass;
    case FitParameter::HoleMass:
        return run.material.holeMass;
    case FitParameter::GapAtZero:
        return run.material.gapAtZero;
    }
    return 0;
}

void SetFitParameterValue(FitParameter parameter, double value, RunParameters& run) {
    switch (parameter) {
    case FitParameter::DonorDensity:
        run.doping.donorDensity = value;
        break;
    case FitParameter::AcceptorDensity:
        run.doping.acceptorDensity = value;
        break;
    case FitParameter::DonorLevel:
        run.doping.donorLevel = value * kMilli;
        break;
    case FitParameter::AcceptorLevel:
        run.doping.acceptorLevel = value * kMilli;
        break;
    case FitParameter::ElectronMass:
        run.material.electronMass = value;
        break;
    case FitParameter::HoleMass:
        run.material.holeMass = value;
        break;
    case FitParameter::GapAtZero:
        run.material.gapAtZero = value;
        break;
    }
}

double ModelLogDensity(MeasuredQuantity quantity, const RunParameters& run, double temperature) {
    const ExactPoint point =
        SolveNeutralityExact(run.statistics, temperature, run.material, run.doping);
    return quantity == MeasuredQuantity::Electrons ? point.logElectrons : point.logHoles;
}

FitResult FitDoping(const FitRequest& request) {
    (void)kGslHandlerOff;
    FitResult result;
    result.fitted = request.start;
    const size_t n = request.points.size();
    const size_t p = request.fitted.size();
    if (p == 0) {
        result.error = ModelText::Tr("フィットするパラメータが選ばれていません");
        return result;
    }
    if (n <= p) {
        result.error =
            ModelText::Fill(ModelText::Tr("フィットには選んだパラメータの数 (%1) より多い測定点が"
                                          "必要です (範囲内の点は %2 個)"),
                            {std::to_string(p), std::to_string(n)});
        return result;
    }

    Problem problem{&request, {}, {}};
    result.weighted = true;
    for (const MeasuredPoint& point : request.points)
        result.weighted = result.weighted && point.sigma > 0;
    for (const MeasuredPoint& point : request.points) {
        if (!(point.density > 0) || !(point.temperature > 0)) {
            result.error = ModelText::Tr("測定値と温度は正の数でなければなりません");
            return result;
        }
        problem.logMeasured.push_back(std::log(point.density));
        problem.weight.push_back(result.weighted ? point.density / point.sigma : 1.0);
    }

    const auto x = StartingPoint(request);

    gsl_multifit_nlinear_fdf fdf{};
    fdf.f = &Residuals;
    fdf.df = nullptr; // forward differences
    fdf.fvv = nullptr;
    fdf.n = n;
    fdf.p = p;
    fdf.params = &problem;
    gsl_multifit_nlinear_parameters parameters = gsl_multifit_nlinear_default_parameters();
    parameters.trs = gsl_multifit_nlinear_trs_lm;
    std::unique_ptr<gsl_multifit_nlinear_workspace, decltype(&gsl_multifit_nlinear_free)> work(
        gsl_multifit_nlinear_alloc(gsl_multifit_nlinear_trust, &parameters, n, p),
        &gsl_multifit_nlinear_free);
    if (gsl_multifit_nlinear_init(x.get(), &fdf, work.get()) != GSL_SUCCESS) {
        result.error = ModelText::Tr("フィットを始められませんでした");
        return result;
    }

    Iterate(request, work.get(), result);

    const gsl_vector* best = gsl_multifit_nlinear_position(work.get());
    result.fitted = WithInternal(problem, best);
    const gsl_vector* f = gsl_multifit_nlinear_residual(work.get());
    gsl_blas_ddot(f, f, &result.chi2);
    result.dof = int(n - p);

    const std::vector<bool> vanishing = TakeErrors(request, work.get(), result);

    for (size_t i = 0; i < p; ++i) {
        const FittedValue& v = result.values[i];
        if (vanishing[i]) {
            result.warnings.push_back(
                ModelText::Fill(ModelText::Tr("%1 は範囲内の測定点に影響しないため決まりません"),
                                {ParameterName(v.parameter)}));
            continue;
        }
        // A density is fitted in log10: its one-sigma range is N / f .. N f
        // with f = 10^sigma_log10, and it is read as f - 1 (the linearised
        // error understates the upper side of a barely bounded density).
        const double relative =
            IsDensity(v.parameter)
                ? std::expm1(v.standardError / v.value)
                : (v.value != 0 ? std::fabs(v.standardError / v.value) : INFINITY);
        if (!(relative <= kPoorRelativeError))
            result.warnings.push_back(
                ModelText::Fill(ModelText::Tr("%1 は決まりにくい値です (相対誤差 %2 %)"),
                                {ParameterName(v.parameter),
                                 // Whole percents; beyond a million, a power of ten.
                                 100 * relative < 1e6 ? Format("%.0f", 100 * relative)
                                                      : Format("%.1e", 100 * relative)}));
        for (size_t j = i + 1; j < p; ++j)
            if (std::fabs(result.correlation[i][j]) > kStrongCorrelation)
                result.warnings.push_back(ModelText::Fill(
                    ModelText::Tr("%1 と %2 の相関が強く (%3)、別々には決まりません"),
                    {ParameterName(v.parameter), ParameterName(result.values[j].parameter),
                     Format("%.3f", result.correlation[i][j])}));
    }
    return result;
}

} // namespace duva
