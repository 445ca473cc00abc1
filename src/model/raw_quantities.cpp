// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/raw_quantities.h"

#include "model/measured_units.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_roots.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>

namespace duva {
namespace {

struct VanDerPauw {
    double a, b; // pi R_A d, pi R_B d
};

double VanDerPauwSum(double rho, void* params) {
    const auto* v = static_cast<const VanDerPauw*>(params);
    return std::exp(-v->a / rho) + std::exp(-v->b / rho) - 1;
}

} // namespace

double HallCoefficientOfVoltage(double hallVoltage, const SampleSheet& sample) {
    return hallVoltage * sample.thickness / (sample.current * sample.field);
}

double BarResistivity(double resistance, const SampleSheet& sample) {
    return resistance * sample.width * sample.thickness / sample.length;
}

double VanDerPauwResistivity(double resistanceA, double resistanceB, double thickness) {
    const auto good = [](double x) { return std::isfinite(x) && x > 0; };
    if (!good(resistanceA) || !good(resistanceB) || !good(thickness))
        return std::nan("");
    const double pi = 3.14159265358979323846, ln2 = std::log(2.0);
    VanDerPauw v{pi * resistanceA * thickness, pi * resistanceB * thickness};
    double lo = std::min(v.a, v.b) / ln2, hi = (v.a + v.b) / (2 * ln2);
    if (!good(lo) || !good(hi))
        return std::nan("");
    if (!(hi > lo))
        return hi; // R_A = R_B: rho = pi d R / ln 2 exactly
    gsl_function fn{&VanDerPauwSum, &v};
    std::unique_ptr<gsl_root_fsolver, decltype(&gsl_root_fsolver_free)> solver(
        gsl_root_fsolver_alloc(gsl_root_fsolver_brent), &gsl_root_fsolver_free);
    gsl_error_handler_t* old = gsl_set_error_handler_off();
    double root = hi;
    if (solver && gsl_root_fsolver_set(solver.get(), &fn, lo, hi) == GSL_SUCCESS) {
        for (int i = 0; i < 200; ++i) {
            if (gsl_root_fsolver_iterate(solver.get()) != GSL_SUCCESS)
                break;
            root = gsl_root_fsolver_root(solver.get());
            if (gsl_root_test_interval(gsl_root_fsolver_x_lower(solver.get()),
                                       gsl_root_fsolver_x_upper(solver.get()), 0,
                                       2 * DBL_EPSILON) == GSL_SUCCESS)
                break;
        }
    }
    gsl_set_error_handler(old);
    return root;
}

bool ParseSampleValue(char field, const std::string& text, double& value) {
    UnitDimension dimension = UnitDimension::Length;
    if (field == 'I')
        dimension = UnitDimension::Current;
    else if (field == 'B')
        dimension = UnitDimension::Field;
    const std::optional<double> parsed = ParseValueWithUnit(text, dimension);
    if (!parsed || !(*parsed > 0))
        return false;
    value = *parsed;
    return true;
}

} // namespace duva
