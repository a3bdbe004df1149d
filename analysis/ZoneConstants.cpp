// Characteristic neutral-axis depths of the section and the boundary reduced
// moments of the zones for the current nu.
#include "analysis/ZoneConstants.h"

#include "analysis/BarLayers.h"
#include "analysis/ConcreteOnlyMoment.h"
#include "analysis/ConcreteResultant.h"
#include "analysis/SectionAnalysis.h"
#include "analysis/SteelLaw.h"
#include "analysis/SteelRatio.h"
#include "analysis/SteelResultant.h"
#include "analysis/StrainState.h"
#include "analysis/ZoneSearches.h"
#include "analysis/Zones.h"

#include <cmath>

void midDepthResultants(DesignState& s) {
    auto& a = s.an;
    const double p = s.in.Precision;
    a.BetaX = 0.5;
    strainStateFromDepth(s);
    a.EtaHalf = a.Eta;
    a.BetaX = 0.5 - p;
    strainStateFromDepth(s);
    a.EtaHalfMinus = a.Eta;
    a.BetaX = 0.5 + p;
    strainStateFromDepth(s);
    a.EtaHalfPlus = a.Eta;
}

namespace {
struct DepthRecord {
    double& depth;
    double& eta;
    double& etaMoment;
    double& betaS;
    double& kappa;
};

void record(DesignState& s, double depth, DepthRecord out) {
    auto& a = s.an;
    out.depth = depth;
    a.BetaX = depth;
    strainStateFromDepth(s);
    steelResultant(s);
    out.eta = a.Eta;
    out.etaMoment = a.EtaMoment;
    out.betaS = a.BetaS;
    out.kappa = a.Kappa;
}
} // namespace

void characteristicDepthStates(DesignState& s) {
    auto& a = s.an;
    const double p = s.in.Precision;
    const double delta = s.der.DPrimeRatio;
    record(s, 0.5 - p,
           {a.BetaXCMinus, a.NuCMinus, a.EtaMomentCMinus, a.BetaSCMinus, a.KappaCMinus});
    record(s, 0.5 + p, {a.BetaXCPlus, a.NuCPlus, a.EtaMomentCPlus, a.BetaSCPlus, a.KappaCPlus});
    record(s, 1 - delta, {a.BetaXA, a.NuA, a.EtaMomentA, a.BetaSA, a.KappaA});
    record(s, delta, {a.BetaXE, a.NuE, a.EtaMomentE, a.BetaSE, a.KappaE});
}

void zoneBoundaryMoments(DesignState& s) {
    auto& a = s.an;
    const double nu = s.der.Nu;
    const double half = s.der.HalfConst;
    // Where every bar has yielded symmetrically the steel has no resultant and
    // no position, and Kappa there is a leftover of an earlier state: there is
    // no critical case at such a depth, whatever nu is.
    a.MuCMinus = a.BetaSCMinus == kNoSteelDepth
                     ? kNoSteelDepth
                     : std::fabs((half - a.BetaSCMinus) * nu - a.KappaCMinus);
    a.MuCPlus = a.BetaSCPlus == kNoSteelDepth
                    ? kNoSteelDepth
                    : std::fabs((half - a.BetaSCPlus) * nu - a.KappaCPlus);
    a.MuA = (half - a.BetaSA) * nu - a.KappaA;
    a.MuE = (half - a.BetaSE) * nu - a.KappaE;
}
