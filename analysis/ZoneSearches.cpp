// Searches for the neutral axis of the steel ratio: zone A over the strain of
// the least compressed face (pivot C), zones C and E over the relative depth.
// Each leaves the converged strain state and its resultants in the fields.
#include "analysis/ZoneSearches.h"

#include "analysis/BarLayers.h"
#include "analysis/ConcreteOnlyMoment.h"
#include "analysis/ConcreteResultant.h"
#include "analysis/SearchBound.h"
#include "analysis/SectionAnalysis.h"
#include "analysis/SignChangeSearch.h"
#include "analysis/SteelLaw.h"
#include "analysis/SteelRatio.h"
#include "analysis/SteelResultant.h"
#include "analysis/StrainState.h"
#include "analysis/ZoneConstants.h"
#include "analysis/Zones.h"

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

// Zones C and E step over the relative depth up to SearchEnd.
template <class HandOver>
StepOutcome stepOverDepth(DesignState& s, SearchBound& bound, StepRules rules, Residual residual,
                          HandOver handOver) {
    auto& a = s.an;
    return stepToSignChange(
        a, a.BetaX, s.in.Precision, bound, rules, [&a] { return a.BetaX <= a.SearchEnd; },
        [&s] { depthState(s); }, handOver, [&s, residual] { s.an.Residual = residual(s); });
}
} // namespace

void searchZoneA(DesignState& s) {
    auto& a = s.an;
    const double p = s.in.Precision;
    SearchBound bound;
    const auto state = [&s] {
        strainStateFromBottomStrain(s);
        steelResultant(s);
    };
    const auto residual = [&s] { s.an.Residual = eliminatedResidual(s); };
    state();
    residual();
    a.PrevResidual = a.Residual;
    if (stepToSignChange(
            a, a.EpsBottom, p, bound, StepRules{}, [&a, p] { return a.EpsBottom < 2 + p; }, state,
            neverHandOver, residual) == StepOutcome::Failed)
        recordSearchFailed(s);
}

void searchZoneC(DesignState& s) {
    SearchBound bound;
    startAtDepth(s, zoneCResidual);
    const StepRules rules{StepRules::AtRangeEnd::Refine, true};
    if (stepOverDepth(s, bound, rules, zoneCResidual, neverHandOver) == StepOutcome::Failed)
        recordSearchFailed(s);
}

void searchZoneE(DesignState& s) {
    auto& a = s.an;
    SearchBound bound;
    startAtDepth(s, zoneEResidual);
    // The steel resultant moved towards mid-height: the zone C residual takes
    // over from the previous trial.
    const auto towardsMidHeight = [&a] { return std::fabs(a.K1) > std::fabs(a.K2); };
    switch (stepOverDepth(s, bound, StepRules{}, zoneEResidual, towardsMidHeight)) {
    case StepOutcome::Failed:
        recordSearchFailed(s);
        break;
    case StepOutcome::HandedOver:
        a.BetaX -= a.Step;
        searchZoneC(s);
        break;
    default:
        break;
    }
}
