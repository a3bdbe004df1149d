// Resultant of the parabola-rectangle concrete stresses and its moment about
// the most compressed face, both reduced by b·h·sigma_cd (and by h for the
// moment). The closed forms integrate the parabola up to 2 per mille and the
// rectangle from 2 to 3.5 per mille over the compressed depth.
#include "analysis/ConcreteResultant.h"

#include "analysis/BarLayers.h"
#include "analysis/ConcreteOnlyMoment.h"
#include "analysis/SectionAnalysis.h"
#include "analysis/SteelLaw.h"
#include "analysis/SteelRatio.h"
#include "analysis/SteelResultant.h"
#include "analysis/StrainState.h"
#include "analysis/ZoneConstants.h"
#include "analysis/ZoneSearches.h"
#include "analysis/Zones.h"

#include <cmath>

void concreteResultant(DesignState& s) {
    auto& a = s.an;
    const double p = s.in.Precision;
    const double delta = s.der.DPrimeRatio;
    const auto invalid = [&a] { a.Eta = 0; };

    if (a.EpsC1 > 3.5 + p) return invalid();
    if (a.Theta == 0) {
        // Uniform strain: no more than 2 per mille is an admissible state.
        if (a.EpsC1 > 2 + p) return invalid();
        a.Eta = a.EpsC1 * (4 - a.EpsC1) / 4;
        return;
    }
    a.BetaX = a.EpsC1 / a.Theta;
    if (a.BetaX <= 0) return invalid();
    const double bx23 = 3.5 * (1 - delta) / 13.5;
    if (a.BetaX > 1) {
        if (a.EpsC1 * (a.BetaX - 3.0 / 7.0) / a.BetaX > 2 + p) return invalid();
    } else if (a.BetaX < bx23 && a.EpsC1 * (a.BetaX - 1 + delta) / a.BetaX < -(10 + p)) {
        return invalid();
    }
    a.ParabolaCase = a.EpsC1 > 2 ? 2 : 1;
    a.EpsC2 = a.EpsC1 > a.Theta ? a.EpsC1 - a.Theta : 0;
    const double e1 = a.EpsC1, e2 = a.EpsC2, t = a.Theta;
    if (a.ParabolaCase == 2)
        a.Eta = (12 * e1 - 8 - e2 * e2 * (6 - e2)) / (12 * t);
    else
        a.Eta = (e1 * e1 * (6 - e1) - e2 * e2 * (6 - e2)) / (12 * t);
}

void concreteResultantMoment(DesignState& s) {
    auto& a = s.an;
    const double p = s.in.Precision;
    if (a.Eta == 0) {
        a.EtaMoment = 0;
        return;
    }
    // Nearly uniform stress (or a neutral axis far below the section): the
    // resultant acts at mid-height.
    if (std::fabs(a.Eta - 1) <= p || a.BetaX > 50) {
        a.EtaMoment = a.Eta / 2;
        return;
    }
    const double e1 = a.EpsC1, e2 = a.EpsC2, t = a.Theta;
    if (a.ParabolaCase == 2)
        a.EtaMoment = (16 - 32 * e1 + 24 * (e1 * e1) -
                       e2 * e2 * (24 * e1 - 4 * e2 * (e1 + 4) + 3 * (e2 * e2))) /
                      (48 * (t * t));
    else
        a.EtaMoment = (e1 * e1 * e1 * (8 - e1) -
                       e2 * e2 * (24 * e1 - 16 * e2 - 4 * e1 * e2 + 3 * (e2 * e2))) /
                      (48 * (t * t));
}
