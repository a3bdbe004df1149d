// Searches for the neutral axis of the steel ratio: zone A over the strain of
// the least compressed face (pivot C), zones C and E over the relative depth.
// Each leaves the converged strain state and its resultants in the fields.
#include "analysis/Analysis.h"
#include "analysis/SearchBound.h"

#include <cmath>

namespace {
// Equilibrium with rho eliminated: (0.5 - BetaS) nu - mu - Kappa.
double eliminatedResidual(const DesignState& s) {
    const auto& a = s.an;
    return (0.5 - a.BetaS) * s.der.Nu - s.der.Mu - a.Kappa;
}

double momentTerm(const DesignState& s) {
    return 0.5 * s.der.Nu - s.der.Mu - s.an.EtaMoment;
}

// Zone C: the eliminated residual times K1 / sqrt(K1² + K2²). It has the same
// roots, but no pole where the yielded bars cancel (K1 = 0, BetaS undefined),
// so the search neither stops nor jumps there. With no steel resultant at all
// it is 0 and the search ends.
double zoneCResidual(DesignState& s) {
    auto& a = s.an;
    a.MomentTerm = momentTerm(s);
    const double norm = std::sqrt(a.K1 * a.K1 + a.K2 * a.K2);
    if (norm == 0) return 0;
    return (a.K1 * a.MomentTerm - a.K2 * (s.der.Nu - a.Eta)) / norm;
}

// Zone E: axial equation minus the moment equation solved for rho.
double zoneEResidual(DesignState& s) {
    auto& a = s.an;
    a.MomentTerm = momentTerm(s);
    // A steel resultant exactly at the compressed face would divide by zero;
    // the residual is then as far from a root as it can be.
    if (a.BetaS == 0) return a.MomentTerm > 0 ? -kNoSteelDepth : kNoSteelDepth;
    return (s.der.Nu - a.Eta) - a.MomentTerm / a.BetaS;
}

void depthState(DesignState& s) {
    strainStateFromDepth(s);
    steelResultant(s);
}

using Residual = double (*)(DesignState&);

// Strain state and residual at the current depth, taken as the previous
// residual of the next trial.
void startAtDepth(DesignState& s, Residual residual) {
    depthState(s);
    s.an.Residual = residual(s);
    s.an.PrevResidual = s.an.Residual;
}

// The sign changed (or the range ended) within the last step: go back one
// step and search on with a tenth of it.
void refineStep(DesignState& s, Residual residual) {
    s.an.BetaX -= s.an.Step;
    startAtDepth(s, residual);
    s.an.Step = s.an.Step / 10;
}
} // namespace

void searchZoneA(RunContext& r) {
    auto& s = r.s;
    auto& a = s.an;
    const double p = s.in.Precision;
    SearchBound bound;
    const auto evaluate = [&s, &a] {
        strainStateFromBottomStrain(s);
        steelResultant(s);
        a.Residual = eliminatedResidual(s);
    };
    evaluate();
    a.PrevResidual = a.Residual;
    for (;;) {
        if (!bound.trial()) return reportSearchFailed(r);
        if (std::fabs(a.Residual) <= p) return;
        a.EpsBottom += a.Step;
        if (a.EpsBottom < 2 + p) {
            evaluate();
            a.ResidualProduct = a.PrevResidual * a.Residual;
            a.PrevResidual = a.Residual;
            if (a.ResidualProduct > 0) continue;
        }
        if (!bound.divide()) return reportSearchFailed(r);
        a.EpsBottom -= a.Step;
        evaluate();
        a.PrevResidual = a.Residual;
        a.Step = a.Step / 10;
    }
}

void searchZoneC(RunContext& r) {
    auto& s = r.s;
    auto& a = s.an;
    const double p = s.in.Precision;
    SearchBound bound;
    startAtDepth(s, zoneCResidual);
    for (;;) {
        if (!bound.trial()) return reportSearchFailed(r);
        if (std::fabs(a.Residual) <= p) return;
        a.BetaX += a.Step;
        if (a.BetaX <= a.SearchEnd) {
            depthState(s);
            a.Residual = zoneCResidual(s);
            a.ResidualProduct = a.PrevResidual * a.Residual;
            a.PrevResidual = a.Residual;
            if (std::fabs(a.Residual) <= p) return;
            if (a.ResidualProduct > 0) continue;
        }
        if (!bound.divide()) return reportSearchFailed(r);
        refineStep(s, zoneCResidual);
    }
}

void searchZoneE(RunContext& r) {
    auto& s = r.s;
    auto& a = s.an;
    const double p = s.in.Precision;
    SearchBound bound;
    startAtDepth(s, zoneEResidual);
    for (;;) {
        if (!bound.trial()) return reportSearchFailed(r);
        if (std::fabs(a.Residual) <= p) return;
        a.BetaX += a.Step;
        if (a.BetaX <= a.SearchEnd) {
            depthState(s);
            if (std::fabs(a.K1) > std::fabs(a.K2)) {
                // The steel resultant moved towards mid-height: the zone C
                // residual takes over from the previous trial.
                a.BetaX -= a.Step;
                searchZoneC(r);
                return;
            }
            a.Residual = zoneEResidual(s);
            a.ResidualProduct = a.Residual * a.PrevResidual;
            a.PrevResidual = a.Residual;
            if (a.ResidualProduct > 0) continue;
        }
        if (!bound.divide()) return reportSearchFailed(r);
        refineStep(s, zoneEResidual);
    }
}
