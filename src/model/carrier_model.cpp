// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/carrier_model.h"
#include "model/model_text.h"
#include "model/portable_math.h"

#include <cmath>

namespace duva {

namespace {
std::string KindMessage(ArithmeticError::Kind kind) {
    switch (kind) {
    case ArithmeticError::Kind::Overflow:
        return duva::ModelText::Tr("浮動小数点演算でオーバーフローしました");
    case ArithmeticError::Kind::DivideByZero:
        return duva::ModelText::Tr("浮動小数点数を 0 で除算しました");
    case ArithmeticError::Kind::InvalidOperation:
        return duva::ModelText::Tr("無効な浮動小数点演算です");
    }
    return duva::ModelText::Tr("浮動小数点演算のエラーです");
}

[[noreturn]] void Raise(ArithmeticError::Kind kind) {
    throw ArithmeticError(kind);
}

// Set while a checked::SaturateOverflow lives on this thread.
thread_local bool t_saturateOverflow = false;

// An infinite or NaN result of finite operands is an error; operations on an
// already infinite operand follow IEEE (inf * 2 = inf) unless they are invalid.
inline double Check(double r, double a, double b) {
    if (std::isfinite(r)) [[likely]]
        return r;
    if (std::isnan(r)) {
        if (std::isnan(a) || std::isnan(b))
            return r;
        Raise(ArithmeticError::Kind::InvalidOperation);
    }
    if (std::isfinite(a) && std::isfinite(b) && !t_saturateOverflow)
        Raise(ArithmeticError::Kind::Overflow);
    return r;
}
} // namespace

void ClearUpperVectorState() {
#if defined(__x86_64__) || defined(__i386__)
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        asm volatile("vzeroupper" ::: "memory");
#endif
}

ArithmeticError::ArithmeticError(Kind kind) : std::runtime_error(KindMessage(kind)), kind_(kind) {}

namespace checked {

SaturateOverflow::SaturateOverflow() : previous_(t_saturateOverflow) {
    t_saturateOverflow = true;
}

SaturateOverflow::~SaturateOverflow() {
    t_saturateOverflow = previous_;
}

double mul(double a, double b) {
    return Check(a * b, a, b);
}
double add(double a, double b) {
    return Check(a + b, a, b);
}
double sub(double a, double b) {
    return Check(a - b, a, b);
}

double div(double a, double b) {
    if (b == 0.0) [[unlikely]] {
        if (a == 0.0 || std::isnan(a))
            Raise(ArithmeticError::Kind::InvalidOperation);
        if (std::isfinite(a))
            Raise(ArithmeticError::Kind::DivideByZero);
    }
    return Check(a / b, a, b);
}

double pow15(double x) {
    if (x < 0.0)
        Raise(ArithmeticError::Kind::InvalidOperation);
    return Check(portable::ModelPow(x, kDensityExponent), x, kDensityExponent);
}

double exp(double x) {
    if (x >= kExpUpperBound)
        return HUGE_VAL;
    if (x <= kExpLowerBound)
        return 0.0;
    if (std::isnan(x))
        Raise(ArithmeticError::Kind::InvalidOperation);
    return portable::ModelExp(x);
}

} // namespace checked

using namespace checked;

double ConductionDensity(double temperature, const MaterialParameters& m) {
    return mul(mul(mul(pow15(mul(m.electronMass, temperature)), kDensityPrefactor), m.valleyCount),
               kDensityScale);
}

double ValenceDensity(double temperature, const MaterialParameters& m) {
    return mul(mul(pow15(mul(m.holeMass, temperature)), kDensityPrefactor), kDensityScale);
}

double BandGap(double temperature, const MaterialParameters& m) {
    const double t2 = mul(mul(m.alpha, temperature), temperature);
    return sub(m.gapAtZero, div(t2, add(temperature, m.beta)));
}

BandState EvaluateBandState(double temperature, const MaterialParameters& m) {
    BandState b;
    b.temperature = temperature;
    b.conductionDensity = ConductionDensity(temperature, m);
    b.valenceDensity = ValenceDensity(temperature, m);
    b.bandGap = BandGap(temperature, m);
    return b;
}

ChargeDensities EvaluateChargesWith(double fermiLevel, const BandState& band,
                                    const DopingParameters& d, double (*occupancy)(double)) {
    const double kT = mul(kBoltzmann, band.temperature);
    const double eg = band.bandGap;
    ChargeDensities c;
    c.electrons = mul(band.conductionDensity, occupancy(div(sub(fermiLevel, eg), kT)));
    c.holes = mul(band.valenceDensity, occupancy(div(sub(kValenceEdge, fermiLevel), kT)));
    c.ionisedAcceptors =
        div(d.acceptorDensity,
            add(1.0, mul(d.degeneracy.acceptor, exp(div(sub(d.acceptorLevel, fermiLevel), kT)))));
    c.ionisedDonors = div(
        d.donorDensity,
        add(1.0, mul(d.degeneracy.donor, exp(div(add(sub(fermiLevel, eg), d.donorLevel), kT)))));
    return c;
}

ChargeDensities EvaluateCharges(double fermiLevel, const BandState& band,
                                const DopingParameters& d) {
    return EvaluateChargesWith(fermiLevel, band, d, checked::exp);
}

} // namespace duva
