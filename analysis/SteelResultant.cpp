// Strains and stresses of the bar layers for the trial strain state, and the
// steel resultant per unit of steel area with its position.
#include "analysis/SteelResultant.h"

#include "analysis/BarLayers.h"
#include "analysis/ConcreteOnlyMoment.h"
#include "analysis/ConcreteResultant.h"
#include "analysis/SectionAnalysis.h"
#include "analysis/SteelLaw.h"
#include "analysis/SteelRatio.h"
#include "analysis/StrainState.h"
#include "analysis/ZoneConstants.h"
#include "analysis/ZoneSearches.h"
#include "analysis/Zones.h"

#include <algorithm>
#include <cmath>

namespace {
int layerCount(const DesignState& s) {
    return std::clamp<int>(s.in.BarsOnHeight, 0, kMaxBarsPerFace);
}
} // namespace

void layerStrainsAndStresses(DesignState& s) {
    const auto& a = s.an;
    auto& lay = s.lay;
    const double delta = s.der.DPrimeRatio;
    const double bx23 = 3.5 * (1 - delta) / 13.5;
    const double bx = a.BetaX;
    const int n = layerCount(s);
    for (int i = 1; i <= n; ++i) {
        const double y = lay.LayerDepthRatio[i];
        double eps;
        if (bx > 1)
            eps = 14 * (bx - y) / (7 * bx - 3);
        else if (bx > bx23)
            eps = 3.5 * (bx - y) / bx;
        else
            eps = 10 * (bx - y) / ((1 - delta) - bx);
        lay.StrainArg[i] = eps;
        lay.StressRes[i] = steelStress(s, eps);
    }
}

void steelResultant(DesignState& s) {
    auto& a = s.an;
    const auto& lay = s.lay;
    a.K2 = 0;
    a.K1 = 0;
    layerStrainsAndStresses(s);
    // Without bars (input checks refuse fewer than two on a face) there is no
    // steel resultant to divide among them.
    const double total = lay.TotalBars;
    const int n = total > 0 ? layerCount(s) : 0;
    for (int i = 1; i <= n; ++i) {
        const double y = lay.LayerDepthRatio[i];
        const double sigma = lay.StressRes[i];
        a.K2 += y * lay.LayerBarCount[i] * sigma / total;
        a.K1 += sigma * lay.LayerBarCount[i] / total;
    }
    if (std::fabs(a.K1) <= s.in.Precision) {
        // No net steel force: its position is undefined, Kappa keeps the
        // value of the previous state.
        a.K1 = 0;
        a.BetaS = kNoSteelDepth;
        return;
    }
    a.BetaS = a.K2 / a.K1;
    a.Kappa = a.EtaMoment - a.BetaS * a.Eta;
}
