// Horizontal layers of the symmetric reinforcement along the height.
#include "analysis/BarLayers.h"

#include "analysis/ConcreteOnlyMoment.h"
#include "analysis/ConcreteResultant.h"
#include "analysis/SectionAnalysis.h"
#include "analysis/SteelLaw.h"
#include "analysis/SteelRatio.h"
#include "analysis/SteelResultant.h"
#include "analysis/StrainState.h"
#include "analysis/ZoneConstants.h"
#include "analysis/ZoneSearches.h"
#include "analysis/Zones.h"

#include <algorithm>
#include <cmath>

void buildBarLayers(DesignState& s) {
    auto& lay = s.lay;
    // Corner bars belong to both faces; the count is rounded half to even.
    lay.TotalBars = int16_t(std::nearbyint(2 * (s.in.BarsOnBase + s.in.BarsOnHeight) - 4));
    const int n = std::clamp<int>(s.in.BarsOnHeight, 0, kMaxBarsPerFace);
    // A single layer would have no spacing; input checks refuse it, and it
    // must not divide by zero here.
    const double gaps = n > 1 ? n - 1 : 1;
    for (int i = 1; i <= n; ++i) {
        lay.LayerBarCount[i] = (i == 1 || i == n) ? s.in.BarsOnBase : 2;
        lay.LayerDepth[i] =
            (s.in.Height - s.in.DPrime) - (i - 1) * (s.in.Height - 2 * s.in.DPrime) / gaps;
        lay.LayerDepthRatio[i] = lay.LayerDepth[i] / s.in.Height;
    }
}
