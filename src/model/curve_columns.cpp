// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/curve_columns.h"

#include "model/teaching_aids.h"

#include <limits>

namespace duva {

namespace {

// AppendCurveCells writes its values in this same order by hand, so adding or moving a title here
// means changing the list there too, or the cells end up under the wrong headings.
const char* const kAidTitles[] = {"Ec(eV)",    "Ed(eV)",     "Ea(eV)",    "Ei(eV)",
                                  "ni(cm^-3)", "Nd+(cm^-3)", "Na-(cm^-3)"};
const char* const kTransportTitles[] = {"mu_n(cm^2/Vs)", "mu_p(cm^2/Vs)", "sigma(S/cm)",
                                        "rho(Ohm cm)", "R_H(cm^3/C)"};
const char* const kCheckTitles[] = {"balance"};

} // namespace

std::span<const char* const> AidColumnTitles() {
    return kAidTitles;
}

std::span<const char* const> TransportColumnTitles() {
    return kTransportTitles;
}

std::span<const char* const> CheckColumnTitles() {
    return kCheckTitles;
}

// The three levels taken straight from the point and the doping are set before anything can throw,
// so they keep their values even where the band state cannot be evaluated. With a gap of 1.12 and
// a donor level of 0.045, Ed is 1.075 eV.
AidValues EvaluateAids(const PointResult& point, const RunParameters& run) {
    AidValues a;
    a.conductionEdge = point.bandGap;
    a.donorLevel = point.bandGap - run.doping.donorLevel;
    a.acceptorLevel = run.doping.acceptorLevel;
    try {
        const BandState band = EvaluateBandState(point.temperature, run.material);
        // The Fermi level is the one stored in the point; neutrality is not solved again here.
        const ChargeDensities c =
            EvaluateChargesWith(run.statistics, point.fermiLevel, band, run.doping);
        a.intrinsicLevel = IntrinsicLevel(band);
        a.intrinsicDensity = IntrinsicDensity(band);
        a.ionisedDonors = c.ionisedDonors;
        a.ionisedAcceptors = c.ionisedAcceptors;
    } catch (const ArithmeticError&) {
        // Whichever call threw, all four values are overwritten, so no half-filled set is
        // returned. Other exception types pass through to the caller.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        a.intrinsicLevel = a.intrinsicDensity = a.ionisedDonors = a.ionisedAcceptors = nan;
    }
    return a;
}

TransportPoint EvaluatePointTransport(const PointResult& point, const RunParameters& run,
                                      const TransportParameters& transport) {
    const AidValues a = EvaluateAids(point, run);
    return EvaluateTransport(point.temperature, point.electrons, point.holes, a.ionisedDonors,
                             a.ionisedAcceptors,
                             run.doping.donorDensity + run.doping.acceptorDensity, transport);
}

void AppendCurveCells(std::string& row, char separator, const CurveColumnSet& set,
                      const PointResult& point, const RunParameters& run,
                      const TransportParameters& transport, CellNumberWriter number) {
    // Evaluated once, whichever groups are chosen, because both the aids and the transport cells
    // read it.
    const AidValues a = EvaluateAids(point, run);
    // The separator goes before each value, so the row must already hold its first cells.
    const auto cell = [&](double value) {
        row += separator;
        number(row, value);
    };
    if (set.aids) {
        for (double v : {a.conductionEdge, a.donorLevel, a.acceptorLevel, a.intrinsicLevel,
                         a.intrinsicDensity, a.ionisedDonors, a.ionisedAcceptors})
            cell(v);
    }
    if (set.transport) {
        // The same call as in EvaluatePointTransport, made here directly so that the aids are not
        // evaluated a second time.
        const TransportPoint t = EvaluateTransport(
            point.temperature, point.electrons, point.holes, a.ionisedDonors, a.ionisedAcceptors,
            run.doping.donorDensity + run.doping.acceptorDensity, transport);
        for (double v :
             {t.electronMobility, t.holeMobility, t.conductivity, t.resistivity, t.hallCoefficient})
            cell(v);
    }
    if (set.check)
        cell(point.balance);
}

// The groups follow the order used in AppendCurveCells: aids, transport, check.
void AppendCurveTitles(std::string& row, char separator, const CurveColumnSet& set) {
    if (set.aids)
        for (const char* title : kAidTitles)
            (row += separator) += title;
    if (set.transport)
        for (const char* title : kTransportTitles)
            (row += separator) += title;
    if (set.check)
        for (const char* title : kCheckTitles)
            (row += separator) += title;
}

} // namespace duva
