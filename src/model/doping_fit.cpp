// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/doping_fit.h"
#include "model/model_text.h"

#include "model/exact_neutrality.h"
#include "model/fit_misfit.h"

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

// The value v the bounds apply to: log10 of a density or a mobility, the
// parameter itself otherwise.
double ToLinear(FitParameter p, double value) {
    return IsLogarithmicParameter(p) ? std::log10(value) : value;
}
double FromLinear(FitParameter p, double v) {
    return IsLogarithmicParameter(p) ? std::pow(10.0, v) : v;
}

// v from the solver's unbounded u, and back; dv/du.
double FromUnbounded(double u, const FitBounds& b) {
    return b.low + (b.high - b.low) / (1 + std::exp(-u));
}
double ToUnbounded(double v, const FitBounds& b) {
    return std::log((v - b.low) / (b.high - v));
}
double Slope(double v, const FitBounds& b) {
    return (v - b.low) * (b.high - v) / (b.high - b.low);
}

std::string Format(const char* format, double a, double b = 0) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

std::string Shown(double value) {
    return Format("%.4g", value);
}

struct Problem {
    const FitRequest* request;
    std::vector<double> logMeasured; // ln y_i
    std::vector<double> weight;      // 1 / s_i
    std::vector<FitBounds> bounds;   // of v, per fitted parameter
    // The last position evaluated and its residuals (valid or not), which
    // the Jacobian at an accepted step starts from.
    std::vector<double> lastX, lastF;
    bool lastValid = false;
};

// The request's model with the values at x put in.
struct Values {
    RunParameters run;
    TransportParameters transport;
};

Values WithInternal(const Problem& problem, const gsl_vector* x) {
    Values values{problem.request->start, problem.request->transport};
    const auto& fitted = problem.request->fitted;
    for (size_t i = 0; i < fitted.size(); ++i)
        SetFitParameterValue(
            fitted[i],
            FromLinear(fitted[i], FromUnbounded(gsl_vector_get(x, i), problem.bounds[i])),
            values.run, values.transport);
    return values;
}

// The weighted residual of point i; NaN where the model has no value.
double PointResidual(const Problem& problem, const Values& values, size_t i) {
    const FitRequest& request = *problem.request;
    const MeasuredPoint& point = request.points[i];
    try {
        if (request.residual)
            return request.residual(values.run, values.transport, point);
        const double model = request.logModel
                                 ? request.logModel(values.run, values.transport, point.temperature)
                                 : ModelLogDensity(request.quantity, values.run, point.temperature);
        return (problem.logMeasured[i] - model) * problem.weight[i];
    } catch (const std::domain_error&) {
        return NAN;
    }
}

// The residuals at x; false, with every residual kFailedStepResidual, when
// some point has no value there. `firstFailed` is that point's index.
bool Evaluate(Problem& problem, const gsl_vector* x, gsl_vector* f, size_t* firstFailed = nullptr) {
    const Values values = WithInternal(problem, x);
    const size_t n = problem.request->points.size();
    bool valid = true;
    for (size_t i = 0; i < n && valid; ++i) {
        const double r = PointResidual(problem, values, i);
        valid = std::isfinite(r);
        if (!valid && firstFailed)
            *firstFailed = i;
        gsl_vector_set(f, i, r);
    }
    if (!valid)
        gsl_vector_set_all(f, kFailedStepResidual);
    problem.lastX.clear();
    for (size_t j = 0; j < x->size; ++j)
        problem.lastX.push_back(gsl_vector_get(x, j));
    problem.lastF.resize(n);
    for (size_t i = 0; i < n; ++i)
        problem.lastF[i] = gsl_vector_get(f, i);
    problem.lastValid = valid;
    return valid;
}

int Residuals(const gsl_vector* x, void* params, gsl_vector* f) {
    Evaluate(*static_cast<Problem*>(params), x, f);
    return GSL_SUCCESS;
}

// Forward differences; a backward one for a parameter whose forward step
// leaves the model's domain; a zero column when both do.
int Jacobian(const gsl_vector* x, void* params, gsl_matrix* jacobian) {
    Problem& problem = *static_cast<Problem*>(params);
    const size_t n = jacobian->size1, p = jacobian->size2;
    using VectorPtr = std::unique_ptr<gsl_vector, decltype(&gsl_vector_free)>;
    VectorPtr f0(gsl_vector_alloc(n), &gsl_vector_free), f1(gsl_vector_alloc(n), &gsl_vector_free),
        shifted(gsl_vector_alloc(p), &gsl_vector_free);
    bool cached = problem.lastValid && problem.lastX.size() == p;
    for (size_t j = 0; j < p && cached; ++j)
        cached = problem.lastX[j] == gsl_vector_get(x, j);
    if (cached) {
        for (size_t i = 0; i < n; ++i)
            gsl_vector_set(f0.get(), i, problem.lastF[i]);
    } else if (!Evaluate(problem, x, f0.get())) {
        gsl_matrix_set_zero(jacobian);
        return GSL_SUCCESS;
    }
    for (size_t j = 0; j < p; ++j) {
        const double xj = gsl_vector_get(x, j);
        const double h = GSL_SQRT_DBL_EPSILON * std::max(std::fabs(xj), 1.0);
        double sign = 1;
        gsl_vector_memcpy(shifted.get(), x);
        gsl_vector_set(shifted.get(), j, xj + h);
        bool valid = Evaluate(problem, shifted.get(), f1.get());
        if (!valid) {
            sign = -1;
            gsl_vector_set(shifted.get(), j, xj - h);
            valid = Evaluate(problem, shifted.get(), f1.get());
        }
        for (size_t i = 0; i < n; ++i)
            gsl_matrix_set(
                jacobian, i, j,
                valid ? sign * (gsl_vector_get(f1.get(), i) - gsl_vector_get(f0.get(), i)) / h
                      : 0.0);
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

constexpr double kGradientTolerance = 6.0554544523933395e-06; // cbrt(DBL_EPSILON)

// Whether chi2 is at a minimum: moving any one parameter alone along the
// linearised model would lower chi2 by at most g_j^2 / |J_j|^2 (g = J^T f),
// and that is negligible beside chi2 (or beside relative residuals of 1e-6
// for data the model meets exactly). At the edge of the region where the
// model has a value the solver may stop with small steps while chi2 still
// falls steeply beyond it: this tells the two apart.
bool AtMinimum(gsl_multifit_nlinear_workspace* work) {
    const gsl_matrix* jacobian = gsl_multifit_nlinear_jac(work);
    const gsl_vector* f = gsl_multifit_nlinear_residual(work);
    double chi2 = 0;
    gsl_blas_ddot(f, f, &chi2);
    const double allowed = 1e-6 * chi2 + 1e-12 * double(f->size);
    for (size_t j = 0; j < jacobian->size2; ++j) {
        gsl_vector_const_view column = gsl_matrix_const_column(jacobian, j);
        double g = 0, norm2 = 0;
        gsl_blas_ddot(&column.vector, f, &g);
        gsl_blas_ddot(&column.vector, &column.vector, &norm2);
        if (norm2 > 0 && !(g * g / norm2 <= allowed))
            return false;
    }
    return std::isfinite(chi2);
}

using VectorPtr = std::unique_ptr<gsl_vector, decltype(&gsl_vector_free)>;

// The fitted parameters' starting values as u; an error message when one
// lies outside its range.
VectorPtr StartingPoint(const FitRequest& request, const Problem& problem, std::string& error) {
    const size_t p = request.fitted.size();
    VectorPtr x(gsl_vector_alloc(p), &gsl_vector_free);
    for (size_t i = 0; i < p; ++i) {
        const FitParameter parameter = request.fitted[i];
        double start = FitParameterValue(parameter, request.start, request.transport);
        if (IsDensityParameter(parameter) && !(start > 0)) {
            // No density to start a logarithm from: a small fraction of the
            // other dopant, which the fit can raise or lower by decades.
            const double other = parameter == FitParameter::AcceptorDensity
                                     ? request.start.doping.donorDensity
                                     : request.start.doping.acceptorDensity;
            start = other > 0 ? std::max(other * 1e-3, 1e8) : 1e12;
        }
        const FitBounds bounds = FitParameterBounds(parameter, request.start);
        if (!(start >= bounds.low && start <= bounds.high)) {
            error = ModelText::Fill(
                duva::ModelText::Tr("%1 の初期値 %2 は許される範囲 (%3 〜 %4) の外です"),
                {FitParameterName(parameter), Shown(start), Shown(bounds.low), Shown(bounds.high)});
            return x;
        }
        // A start on a bound moves just inside, where the solver can move it.
        const FitBounds& b = problem.bounds[i];
        const double margin = 2 * kBoundMargin * (b.high - b.low);
        const double v = std::clamp(ToLinear(parameter, start), b.low + margin, b.high - margin);
        gsl_vector_set(x.get(), i, ToUnbounded(v, b));
    }
    return x;
}

// Steps the solver until it converges, makes no progress, fails, is stopped
// or reaches the request's iteration limit; sets the result's status (with
// its reason) and iteration count.
void Iterate(const FitRequest& request, gsl_multifit_nlinear_workspace* work, FitResult& result) {
    const double xtol = 1e-10, gtol = kGradientTolerance, ftol = 1e-12;
    result.status = FitResult::Status::NotConverged;
    result.reason = ModelText::Fill(duva::ModelText::Tr("%1 回の反復で収束しませんでした"),
                                    {std::to_string(request.maxIterations)});
    for (int iteration = 0; iteration < request.maxIterations; ++iteration) {
        if (request.stop && request.stop->load(std::memory_order_relaxed)) {
            result.status = FitResult::Status::Stopped;
            result.reason.clear();
            break;
        }
        const int status = gsl_multifit_nlinear_iterate(work);
        result.iterations = iteration + 1;
        if (status == GSL_ENOPROG) {
            // No step lowers chi2 any more: the minimum at this precision
            // when the gradient is zero there (from the first step on: a
            // start at the minimum already), or when no fitted parameter
            // moves any point. Otherwise the solver is stuck, such as at
            // the edge of the model's domain.
            if (AtMinimum(work) || AllColumnsVanish(work)) {
                result.status = FitResult::Status::Converged;
                result.reason.clear();
            } else {
                result.reason =
                    iteration == 0
                        ? duva::ModelText::Tr("初期値から χ² を下げる一歩が見つかりませんでした")
                        : duva::ModelText::Tr("χ² をこれ以上下げる一歩が見つかりませんが、"
                                              "最小値ではありません (モデルが値を持たない領域の"
                                              "境にあります)");
            }
            break;
        }
        if (status != GSL_SUCCESS) {
            result.reason = duva::ModelText::Tr("反復が数値の誤りで止まりました");
            break;
        }
        int info = 0;
        if (gsl_multifit_nlinear_test(xtol, gtol, ftol, &info, work) == GSL_SUCCESS) {
            // Small steps end the iteration; only a minimum is converged.
            if (AtMinimum(work)) {
                result.status = FitResult::Status::Converged;
                result.reason.clear();
            } else {
                result.reason =
                    duva::ModelText::Tr("反復の歩幅は小さくなりましたが、最小値ではありません "
                                        "(モデルが値を持たない領域の境にあります)");
            }
            break;
        }
    }
}

// The standard errors and correlations of the fitted values from the
// covariance at the solver's position (chi2 and dof already set); which
// parameters no point in the range depends on.
std::vector<bool> TakeErrors(const FitRequest& request, const Problem& problem,
                             gsl_multifit_nlinear_workspace* work, FitResult& result) {
    const size_t p = request.fitted.size();
    std::unique_ptr<gsl_matrix, decltype(&gsl_matrix_free)> covariance(gsl_matrix_alloc(p, p),
                                                                       &gsl_matrix_free);
    gsl_multifit_nlinear_covar(gsl_multifit_nlinear_jac(work), 0.0, covariance.get());
    const std::vector<bool> vanishing = VanishingColumns(gsl_multifit_nlinear_jac(work));
    const double scale = result.weighted ? 1.0 : std::sqrt(result.chi2 / result.dof);
    const gsl_vector* position = gsl_multifit_nlinear_position(work);
    result.correlation.assign(p, std::vector<double>(p, 0.0));
    for (size_t i = 0; i < p; ++i) {
        const FitParameter parameter = request.fitted[i];
        const double value = FitParameterValue(parameter, result.fitted, result.fittedTransport);
        const double v = FromUnbounded(gsl_vector_get(position, i), problem.bounds[i]);
        const double linearError = vanishing[i]
                                       ? INFINITY
                                       : Slope(v, problem.bounds[i]) * scale *
                                             std::sqrt(gsl_matrix_get(covariance.get(), i, i));
        const double error =
            IsLogarithmicParameter(parameter) ? value * std::log(10.0) * linearError : linearError;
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

// What the result is worth beyond the solver's own test: finite values and
// chi2, every point evaluated at the final values, chi2 not above the
// start's, no parameter at a bound. Changes a Converged or NotConverged
// status where one of them fails.
void Judge(const FitRequest& request, const Problem& problem, const gsl_vector* position,
           bool finalValid, FitResult& result) {
    if (result.status == FitResult::Status::Stopped)
        return;
    const auto notConverged = [&](std::string reason) {
        result.status = FitResult::Status::NotConverged;
        result.reason = std::move(reason);
    };
    for (const FittedValue& v : result.values)
        if (!std::isfinite(v.value))
            return notConverged(ModelText::Fill(duva::ModelText::Tr("%1 の値が有限ではありません"),
                                                {FitParameterName(v.parameter)}));
    if (!std::isfinite(result.chi2))
        return notConverged(duva::ModelText::Tr("χ² が有限ではありません"));
    if (!finalValid)
        return notConverged(
            duva::ModelText::Tr("最後の値ではモデルがすべての測定点で値を持ちません"));
    for (size_t i = 0; i < request.fitted.size(); ++i) {
        const FitBounds& b = problem.bounds[i];
        const double v = FromUnbounded(gsl_vector_get(position, i), b);
        const double fraction = (v - b.low) / (b.high - b.low);
        if (fraction < kBoundMargin || fraction > 1 - kBoundMargin) {
            const FitParameter parameter = request.fitted[i];
            const FitBounds range = FitParameterBounds(parameter, request.start);
            result.status = FitResult::Status::AtBound;
            result.reason = ModelText::Fill(
                duva::ModelText::Tr("%1 = %2 が許される範囲 (%3 〜 %4) の端にあり、"
                                    "測定値はこの範囲の中では説明できません"),
                {FitParameterName(parameter),
                 Shown(FitParameterValue(parameter, result.fitted, result.fittedTransport)),
                 Shown(range.low), Shown(range.high)});
            return;
        }
    }
    if (result.chi2 > result.startChi2 * (1 + 1e-12))
        return notConverged(
            ModelText::Fill(duva::ModelText::Tr("χ² (%1) が初期値の χ² (%2) より大きくなりました"),
                            {Shown(result.chi2), Shown(result.startChi2)}));
}

// Checks the request's size and points and sets up its problem (weights,
// bounds); false with result.error set where the fit cannot be made.
bool SetUpProblem(const FitRequest& request, Problem& problem, FitResult& result) {
    const size_t n = request.points.size();
    const size_t p = request.fitted.size();
    if (p == 0) {
        result.error = duva::ModelText::Tr("フィットするパラメータが選ばれていません");
        return false;
    }
    if (n <= p) {
        result.error = ModelText::Fill(
            duva::ModelText::Tr("フィットには選んだパラメータの数 (%1) より多い測定点が"
                                "必要です (範囲内の点は %2 個)"),
            {std::to_string(p), std::to_string(n)});
        return false;
    }
    result.weighted = true;
    for (const MeasuredPoint& point : request.points)
        result.weighted = result.weighted && point.sigma > 0;
    for (const MeasuredPoint& point : request.points) {
        if (!(point.temperature > 0) || (!request.residual && !(point.density > 0))) {
            result.error = duva::ModelText::Tr("測定値と温度は正の数でなければなりません");
            return false;
        }
        if (!request.residual) {
            problem.logMeasured.push_back(std::log(point.density));
            problem.weight.push_back(result.weighted ? point.density / point.sigma : 1.0);
        }
    }
    for (FitParameter parameter : request.fitted) {
        const FitBounds b = FitParameterBounds(parameter, request.start);
        problem.bounds.push_back({ToLinear(parameter, b.low), ToLinear(parameter, b.high)});
    }
    return true;
}

// chi2 at the start x into result.startChi2 (the residuals into f); false
// with result.error set where the model has no value at a point.
bool TakeStartChi2(const FitRequest& request, Problem& problem, const gsl_vector* x, gsl_vector* f,
                   FitResult& result) {
    size_t failed = 0;
    if (!Evaluate(problem, x, f, &failed)) {
        result.error = ModelText::Fill(
            duva::ModelText::Tr("初期値ではモデルが %1 K の測定点で値を持たないため、フィットを"
                                "始められません。初期値を変えてください"),
            {Shown(request.points[failed].temperature)});
        return false;
    }
    gsl_blas_ddot(f, f, &result.startChi2);
    return true;
}

// The values at the solver's last position `best` into the result, with
// chi2 (infinite where the model has no value at a point; the residuals
// into f) and the degrees of freedom. False where it has none.
bool TakeFinalValues(Problem& problem, const gsl_vector* best, gsl_vector* f, FitResult& result) {
    const Values fittedValues = WithInternal(problem, best);
    result.fitted = fittedValues.run;
    result.fittedTransport = fittedValues.transport;
    const bool finalValid = Evaluate(problem, best, f);
    gsl_blas_ddot(f, f, &result.chi2);
    if (!finalValid)
        result.chi2 = INFINITY;
    result.dof = int(f->size - best->size);
    return finalValid;
}

// Each fitted value on its own: one no point depends on (`vanishing`) is
// not determined; one with a large relative error, or strongly correlated
// with another, gets a warning.
void JudgeEachValue(const std::vector<bool>& vanishing, FitResult& result) {
    const size_t p = vanishing.size();
    for (size_t i = 0; i < p; ++i) {
        const FittedValue& v = result.values[i];
        if (vanishing[i]) {
            // No point depends on it: its value is the start's, not a
            // result, and its error is infinite.
            std::string undetermined = ModelText::Fill(
                duva::ModelText::Tr("%1 は範囲内の測定点に影響しないため決まりません"),
                {FitParameterName(v.parameter)});
            if (result.status == FitResult::Status::Converged) {
                result.status = FitResult::Status::NotConverged;
                result.reason = std::move(undetermined);
            } else if (result.reason != undetermined) {
                result.warnings.push_back(std::move(undetermined));
            }
            continue;
        }
        // A density (or mobility) is fitted in log10: its one-sigma range is N / f .. N f
        // with f = 10^sigma_log10, and it is read as f - 1 (the linearised
        // error understates the upper side of a barely bounded density).
        const double relative =
            IsLogarithmicParameter(v.parameter)
                ? std::expm1(v.standardError / v.value)
                : (v.value != 0 ? std::fabs(v.standardError / v.value) : INFINITY);
        if (!(relative <= kPoorRelativeError))
            result.warnings.push_back(
                ModelText::Fill(duva::ModelText::Tr("%1 は決まりにくい値です (相対誤差 %2 %)"),
                                {FitParameterName(v.parameter),
                                 // Whole percents; beyond a million, a power of ten.
                                 100 * relative < 1e6 ? Format("%.0f", 100 * relative)
                                                      : Format("%.1e", 100 * relative)}));
        for (size_t j = i + 1; j < p; ++j)
            if (std::fabs(result.correlation[i][j]) > kStrongCorrelation)
                result.warnings.push_back(ModelText::Fill(
                    duva::ModelText::Tr("%1 と %2 の相関が強く (%3)、別々には決まりません"),
                    {FitParameterName(v.parameter), FitParameterName(result.values[j].parameter),
                     Format("%.3f", result.correlation[i][j])}));
    }
}

} // namespace

double ModelLogDensity(MeasuredQuantity quantity, const RunParameters& run, double temperature) {
    const ExactPoint point =
        SolveNeutralityExact(run.statistics, temperature, run.material, run.doping);
    return quantity == MeasuredQuantity::Electrons ? point.logElectrons : point.logHoles;
}

FitResult FitDoping(const FitRequest& request) {
    (void)kGslHandlerOff;
    FitResult result;
    result.fitted = request.start;
    result.fittedTransport = request.transport;
    Problem problem{&request, {}, {}, {}, {}, {}, false};
    if (!SetUpProblem(request, problem, result))
        return result;
    const auto x = StartingPoint(request, problem, result.error);
    if (!result.error.empty())
        return result;
    const size_t n = request.points.size();
    const size_t p = request.fitted.size();
    VectorPtr f(gsl_vector_alloc(n), &gsl_vector_free);
    if (!TakeStartChi2(request, problem, x.get(), f.get(), result))
        return result;

    // The solver keeps a pointer to fdf: both live until the end.
    gsl_multifit_nlinear_fdf fdf{};
    fdf.f = &Residuals;
    fdf.df = &Jacobian;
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
        result.error = duva::ModelText::Tr("フィットを始められませんでした");
        return result;
    }

    Iterate(request, work.get(), result);

    const gsl_vector* best = gsl_multifit_nlinear_position(work.get());
    const bool finalValid = TakeFinalValues(problem, best, f.get(), result);
    const std::vector<bool> vanishing = TakeErrors(request, problem, work.get(), result);
    Judge(request, problem, best, finalValid, result);
    if (finalValid && result.dof > 0)
        if (std::string misfit = MisfitWarning(request, f.get(), result); !misfit.empty())
            result.warnings.push_back(std::move(misfit));
    JudgeEachValue(vanishing, result);
    return result;
}

} // namespace duva
