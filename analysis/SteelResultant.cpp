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

// The ultimate state with the relative neutral-axis depth bx gives the layer
// at relative depth y the strain (bx - y) * perDepth (per mille), perDepth
// worked out once per state: pivot C above the section (2 per mille at 3/7 of
// the height), pivot B (3.5 at the compressed face) down to the depth of
// domains 2/3, pivot A (-10 at the outermost layer) below it.
struct StrainLine {
    double bx, perDepth;
    double at(double y) const { return (bx - y) * perDepth; }
};

StrainLine strainLineOf(double bx, double delta) {
    const double bx23 = 3.5 * (1 - delta) / 13.5;
    if (bx > 1) return {bx, 14 / (7 * bx - 3)};
    if (bx > bx23) return {bx, 3.5 / bx};
    return {bx, 10 / ((1 - delta) - bx)};
}

// Sums over the layers of the stress and of its moment about the compressed
// face, each weighted by the layer's share of the bars.
struct LayerSums {
    double k1 = 0, k2 = 0;
};

// One pass over the layers: strain, stress, and their shares of the force and
// of its moment. The law's magnitude is resolved once per call, not once per
// layer, and the sums are divided by the bar count once; nothing is stored
// per layer.
template <class Magnitude>
LayerSums layerSums(const Layers& lay, int n, StrainLine line, double total, Magnitude magnitude) {
    double force = 0, moment = 0;
    for (int i = 1; i <= n; ++i) {
        const double y = lay.LayerDepthRatio[i];
        const double eps = line.at(y);
        const double sigma = withSignOf(eps, magnitude(std::fabs(eps)));
        moment += y * lay.LayerBarCount[i] * sigma;
        force += sigma * lay.LayerBarCount[i];
    }
    return {force / total, moment / total};
}

LayerSums layerSums(const DesignState& s, double total) {
    const SteelLawValues law = steelLawOf(s);
    const StrainLine line = strainLineOf(s.an.BetaX, s.der.DPrimeRatio);
    const int n = layerCount(s);
    if (law.lawB)
        return layerSums(s.lay, n, line, total, [&law](double e) { return lawBStress(law, e); });
    return layerSums(s.lay, n, line, total, [&law](double e) { return lawAStress(law, e); });
}
} // namespace

double layerStrain(const DesignState& s, int layer) {
    return strainLineOf(s.an.BetaX, s.der.DPrimeRatio).at(s.lay.LayerDepthRatio[layer]);
}

void steelResultant(DesignState& s) {
    auto& a = s.an;
    // Without bars (input checks refuse fewer than two on a face) there is no
    // steel resultant to divide among them.
    const bool bars = s.lay.TotalBars > 0;
    const LayerSums k = layerSums(s, bars ? s.lay.TotalBars : 1);
    a.K1 = bars ? k.k1 : 0;
    a.K2 = bars ? k.k2 : 0;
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
