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

// Zone C: the eliminated residual times K1 / sqrt(K1² + K2²). It has the same
// roots, but no pole where the yielded bars cancel (K1 = 0, BetaS undefined),
// so the search neither stops nor jumps there. With no steel resultant at all
// it is 0 and the search ends.
double zoneCResidual(const DesignState& s) {
    const auto& a = s.an;
    const double moment = momentTerm(s);
    const double norm = std::sqrt(a.K1 * a.K1 + a.K2 * a.K2);
    if (norm == 0) return 0;
    return (a.K1 * moment - a.K2 * (s.der.Nu - a.Eta)) / norm;
}

// Zone E: axial equation minus the moment equation solved for rho.
double zoneEResidual(const DesignState& s) {
    const auto& a = s.an;
    const double moment = momentTerm(s);
    // A steel resultant exactly at the compressed face would divide by zero;
    // the residual is then as far from a root as it can be.
    if (a.BetaS == 0) return moment > 0 ? -kNoSteelDepth : kNoSteelDepth;
    return (s.der.Nu - a.Eta) - moment / a.BetaS;
}

void depthState(DesignState& s) {
    strainStateFromDepth(s);
    steelResultant(s);
}

using Residual = double (*)(const DesignState&);

// Strain state and residual at the current depth, taken as the previous
// residual of the first trial.
StepState startAtDepth(DesignState& s, double step, Residual residual) {
    depthState(s);
    return {step, residual(s)};
}

// Zones C and E step over the relative depth up to searchEnd.
template <class HandOver>
StepOutcome stepOverDepth(DesignState& s, StepState& st, double searchEnd, SearchBound& bound,
                          StepRules rules, Residual residual, HandOver handOver) {
    auto& a = s.an;
    return stepToSignChange(
        st, a.BetaX, s.in.Precision, bound, rules, [&a, searchEnd] { return a.BetaX <= searchEnd; },
        [&s] { depthState(s); }, handOver, [&s, residual] { return residual(s); });
}
} // namespace

double momentTerm(const DesignState& s) {
    return 0.5 * s.der.Nu - s.der.Mu - s.an.EtaMoment;
}

void searchZoneA(DesignState& s, double epsBottomStart, double step) {
    const double p = s.in.Precision;
    SearchBound bound;
    double epsBottom = epsBottomStart;
    const auto state = [&s, &epsBottom] {
        strainStateFromBottomStrain(s, epsBottom);
        steelResultant(s);
    };
    const auto residual = [&s] { return eliminatedResidual(s); };
    state();
    StepState st{step, residual()};
    if (stepToSignChange(
            st, epsBottom, p, bound, StepRules{}, [&epsBottom, p] { return epsBottom < 2 + p; },
            state, neverHandOver, residual) == StepOutcome::Failed)
        recordSearchFailed(s);
}

void searchZoneC(DesignState& s, double step, double searchEnd) {
    SearchBound bound;
    StepState st = startAtDepth(s, step, zoneCResidual);
    const StepRules rules{StepRules::AtRangeEnd::Refine, true};
    if (stepOverDepth(s, st, searchEnd, bound, rules, zoneCResidual, neverHandOver) ==
        StepOutcome::Failed)
        recordSearchFailed(s);
}

void searchZoneE(DesignState& s, double step, double searchEnd) {
    auto& a = s.an;
    SearchBound bound;
    StepState st = startAtDepth(s, step, zoneEResidual);
    // The steel resultant moved towards mid-height: the zone C residual takes
    // over from the previous trial, with the step reached so far.
    const auto towardsMidHeight = [&a] { return std::fabs(a.K1) > std::fabs(a.K2); };
    switch (stepOverDepth(s, st, searchEnd, bound, StepRules{}, zoneEResidual, towardsMidHeight)) {
    case StepOutcome::Failed:
        recordSearchFailed(s);
        break;
    case StepOutcome::HandedOver:
        a.BetaX -= st.step;
        searchZoneC(s, st.step, searchEnd);
        break;
    default:
        break;
    }
}
