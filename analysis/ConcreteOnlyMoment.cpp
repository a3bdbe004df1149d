// The reduced moment the concrete alone carries at the current nu: the
// neutral-axis depth at which the concrete resultant equals nu, and the moment
// of that resultant about mid-height.
#include "analysis/ConcreteOnlyMoment.h"

#include "analysis/BarLayers.h"
#include "analysis/ConcreteResultant.h"
#include "analysis/SearchBound.h"
#include "analysis/SectionAnalysis.h"
#include "analysis/SignChangeSearch.h"
#include "analysis/SteelLaw.h"
#include "analysis/SteelRatio.h"
#include "analysis/SteelResultant.h"
#include "analysis/StrainState.h"
#include "analysis/ZoneConstants.h"
#include "analysis/ZoneSearches.h"
#include "analysis/Zones.h"

#include <cmath>

namespace {
// Fully compressed section, from the strain of its least compressed face.
// At exactly 2 per mille there the strain is uniform and the neutral axis
// lies at infinity; the depth of uniform compression stands for it.
double betaXOfBottomStrain(double e) {
    if (7 * e - 14 == 0) return 10000;
    return (3 * e - 14) / (7 * e - 14);
}
} // namespace

void concreteOnlyMoment(DesignState& s) {
    auto& a = s.an;
    const double nu = s.der.Nu;
    const double p = s.in.Precision;
    if (nu <= 0 || nu >= 1) {
        // At nu = 0 the concrete carries nothing, at nu = 1 it is uniformly at
        // 2 per mille with its resultant at mid-height: no moment in either case.
        // Other values of nu never read MuZero.
        if (nu == 0 || nu == 1) a.MuZero = 0;
        return;
    }
    SearchBound bound;

    // First sweep: neutral axis within the section.
    a.BetaX = 0;
    a.Eta = 0;
    a.EtaMoment = 0;
    const auto residual = [&a, nu] { return nu - a.Eta; };
    StepState st{0.1, nu};
    const StepRules leaveAtTheEnd{StepRules::AtRangeEnd::Leave, false};
    StepOutcome o = stepToSignChange(
        st, a.BetaX, p, bound, leaveAtTheEnd, [&a, p] { return a.BetaX <= 1 + p; },
        [&s] { strainStateFromDepth(s); }, neverHandOver, residual);

    // Second sweep: whole section compressed, over the bottom strain 0..2.
    if (o == StepOutcome::LeftRange) {
        SearchBound bound2;
        double epsBottom = 0;
        a.BetaX = 1;
        strainStateFromDepth(s);
        StepState st2{0.5, residual()};
        o = stepToSignChange(
            st2, epsBottom, p, bound2, StepRules{}, [&epsBottom] { return epsBottom < 2; },
            [&s, &a, &epsBottom] {
                a.BetaX = betaXOfBottomStrain(epsBottom);
                strainStateFromDepth(s);
            },
            neverHandOver, residual);
    }
    if (o == StepOutcome::Failed) return recordSearchFailed(s);
    a.MuZero = 0.5 * a.Eta - a.EtaMoment;
}
