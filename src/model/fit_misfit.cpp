// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/fit_misfit.h"

#include "model/model_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace duva {

namespace {

std::string Format(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

} // namespace

std::string MisfitWarning(const FitRequest& request, const gsl_vector* f, const FitResult& result) {
    const size_t n = f->size;
    const double size =
        result.weighted ? result.chi2 / double(result.dof) : std::sqrt(result.chi2 / double(n));
    if (!(size > (result.weighted ? kMisfitReducedChi2 : kMisfitRms)) || n < 10)
        return {};
    std::vector<size_t> order(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const MeasuredPoint &pa = request.points[a], &pb = request.points[b];
        return pa.resistivity != pb.resistivity ? pb.resistivity : pa.temperature < pb.temperature;
    });
    double positive = 0, negative = 0, runs = 0;
    int previous = 0;
    bool previousResistivity = false;
    for (size_t i : order) {
        const double r = gsl_vector_get(f, i);
        const int sign = r > 0 ? 1 : r < 0 ? -1 : 0;
        if (sign == 0)
            continue;
        (sign > 0 ? positive : negative) += 1;
        if (sign != previous || request.points[i].resistivity != previousResistivity)
            runs += 1;
        previous = sign;
        previousResistivity = request.points[i].resistivity;
    }
    const double all = positive + negative;
    if (positive < 2 || negative < 2)
        return ModelText::Fill(
            duva::ModelText::Tr(
                "モデルは測定値から系統的にずれています (残差の大きさ %1、残差がすべて"
                "ほぼ同じ符号)。値はあまり意味を持ちません。フィットするパラメータや"
                "モデルを見直してください"),
            {Format("%.3g", size)});
    const double expected = 2 * positive * negative / all + 1;
    const double variance =
        2 * positive * negative * (2 * positive * negative - all) / (all * all * (all - 1));
    if (!((runs - expected) / std::sqrt(variance) < -3))
        return {};
    return ModelText::Fill(
        duva::ModelText::Tr(
            "モデルは測定値から系統的にずれています (残差の大きさ %1、符号の連 %2 個、"
            "偶然なら約 %3 個)。値はあまり意味を持ちません。フィットするパラメータや"
            "モデルを見直してください"),
        {Format("%.3g", size), Format("%.0f", runs), Format("%.0f", expected)});
}

} // namespace duva
