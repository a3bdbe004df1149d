#include "analysis/SectionAnalysis.h"

#include "analysis/BarLayers.h"
#include "analysis/ConcreteOnlyMoment.h"
#include "analysis/ConcreteResultant.h"
#include "analysis/SteelLaw.h"
#include "analysis/SteelRatio.h"
#include "analysis/SteelResultant.h"
#include "analysis/StrainState.h"
#include "analysis/ZoneConstants.h"
#include "analysis/ZoneSearches.h"
#include "analysis/Zones.h"

#include <cmath>

// Concrete design values of a pass: the rectangular block works at
// 0.85 fcd, and every resultant is reduced by it.
void deriveConcrete(DesignState& s) {
    s.der.Fcd = s.in.Fck / s.in.GammaC;
    s.der.SigmaCd = 0.85 * s.der.Fcd;
    s.der.Ac = s.in.Base * s.in.Height;
    s.der.HalfConst = 0.5;
}

// Reduced forces, with the additional factor of small sections.
void formReducedForces(DesignState& s, double designMoment_kgfcm) {
    s.der.Nu = s.der.GammaN * s.in.Nd / (s.der.Ac * s.der.SigmaCd);
    // The zone rules take a non-negative moment: the symmetric section needs
    // the same steel for -Md as for Md. Md keeps its sign for the end moments
    // of the second-order check and the design points.
    s.der.Mu = std::fabs(designMoment_kgfcm) / (s.der.Ac * s.in.Height * s.der.SigmaCd);
}

void formReducedForces(DesignState& s) {
    formReducedForces(s, s.der.GammaN * s.in.Md);
}

void analyseSection(DesignState& s) {
    midDepthResultants(s);
    characteristicDepthStates(s);
    zoneBoundaryMoments(s);
    concreteOnlyMoment(s);
    classifyZone(s);
    // No force at all needs no steel; the zone searches are not run.
    if (s.der.Nu == 0 && s.der.Mu == 0)
        s.res.Rho = 0;
    else
        steelRatio(s);
}
