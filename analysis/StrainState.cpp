// Ultimate strain states of the section (pivots A, B and C): from the relative
// neutral-axis depth, or from the strain of the least compressed face.
#include "analysis/StrainState.h"

#include "analysis/BarLayers.h"
#include "analysis/ConcreteOnlyMoment.h"
#include "analysis/ConcreteResultant.h"
#include "analysis/SectionAnalysis.h"
#include "analysis/SteelLaw.h"
#include "analysis/SteelRatio.h"
#include "analysis/SteelResultant.h"
#include "analysis/ZoneConstants.h"
#include "analysis/ZoneSearches.h"
#include "analysis/Zones.h"

#include <cmath>

namespace {
// Depth at which 10 per mille at the outermost layer and 3.5 per mille at the
// compressed face are reached together (domains 2/3).
double betaX23(double deltaRatio) {
    return 3.5 * (1 - deltaRatio) / 13.5;
}
} // namespace

void strainStateFromDepth(DesignState& s) {
    auto& a = s.an;
    const double delta = s.der.DPrimeRatio;
    if (a.BetaX >= betaX23(delta)) {
        // Whole section compressed: 2 per mille at 3/7 of the height.
        if (a.BetaX > 1)
            a.EpsC1 = 14 * a.BetaX / (7 * a.BetaX - 3);
        else
            a.EpsC1 = 3.5;
        a.Theta = a.EpsC1 / a.BetaX;
        concreteResultant(s);
        concreteResultantMoment(s);
        return;
    }
    // The outermost layer at -10 per mille.
    a.EpsC1 = 10 * a.BetaX / ((1 - delta) - a.BetaX);
    if (a.BetaX > 0) {
        a.Theta = a.EpsC1 / a.BetaX;
        concreteResultant(s);
        concreteResultantMoment(s);
    } else {
        // Whole section in tension: no concrete resultant.
        a.Theta = (a.EpsC1 + 10) / (1 - delta);
        a.Eta = 0;
        a.EtaMoment = 0;
    }
}

void strainStateFromBottomStrain(DesignState& s, double e) {
    auto& a = s.an;
    if (e <= 0) {
        a.BetaX = 3.5 / (3.5 + std::fabs(e));
        a.EpsC1 = 3.5;
    } else if (7 * e - 14 == 0) {
        // Exactly 2 per mille at the bottom face is the uniform strain state,
        // the limit of the pivot C states; the neutral axis lies at infinity.
        a.BetaX = 10000;
        a.EpsC1 = 2;
        a.Theta = 0;
        concreteResultant(s);
        concreteResultantMoment(s);
        return;
    } else {
        a.BetaX = (3 * e - 14) / (7 * e - 14);
        a.EpsC1 = 14 * a.BetaX / (7 * a.BetaX - 3);
    }
    a.Theta = a.EpsC1 / a.BetaX;
    concreteResultant(s);
    concreteResultantMoment(s);
}
