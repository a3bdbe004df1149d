// The reduced moment the concrete alone carries at the current nu: the
// neutral-axis depth at which the concrete resultant equals nu, and the moment
// of that resultant about mid-height.
#include "analysis/Analysis.h"
#include "analysis/SearchBound.h"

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

void concreteOnlyMoment(RunContext& r) {
    auto& s = r.s;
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
    const auto fail = [&r] { reportSearchFailed(r); };

    // First sweep: neutral axis within the section.
    a.BetaX = 0;
    a.Eta = 0;
    a.EtaMoment = 0;
    a.Step = 0.1;
    a.Residual = nu;
    a.PrevResidual = a.Residual;
    bool found = false;
    for (;;) {
        if (!bound.trial()) return fail();
        if (std::fabs(a.Residual) <= p) {
            found = true;
            break;
        }
        a.BetaX += a.Step;
        if (a.BetaX > 1 + p) break;
        strainStateFromDepth(s);
        a.Residual = nu - a.Eta;
        a.ResidualProduct = a.Residual * a.PrevResidual;
        a.PrevResidual = a.Residual;
        if (a.ResidualProduct > 0) continue;
        if (!bound.divide()) return fail();
        a.BetaX -= a.Step;
        strainStateFromDepth(s);
        a.Residual = nu - a.Eta;
        a.PrevResidual = a.Residual;
        a.Step = a.Step / 10;
    }

    // Second sweep: whole section compressed, over the bottom strain 0..2.
    if (!found) {
        SearchBound bound2;
        a.EpsBottom = 0;
        a.BetaX = 1;
        a.Step = 0.5;
        strainStateFromDepth(s);
        a.Residual = nu - a.Eta;
        a.PrevResidual = a.Residual;
        for (;;) {
            if (!bound2.trial()) return fail();
            if (std::fabs(a.Residual) <= p) break;
            a.EpsBottom += a.Step;
            if (a.EpsBottom < 2) {
                a.BetaX = betaXOfBottomStrain(a.EpsBottom);
                strainStateFromDepth(s);
                a.Residual = nu - a.Eta;
                a.ResidualProduct = a.Residual * a.PrevResidual;
                a.PrevResidual = a.Residual;
                if (a.ResidualProduct > 0) continue;
            }
            if (!bound2.divide()) return fail();
            a.EpsBottom -= a.Step;
            a.BetaX = betaXOfBottomStrain(a.EpsBottom);
            strainStateFromDepth(s);
            a.Residual = nu - a.Eta;
            a.PrevResidual = a.Residual;
            a.Step = a.Step / 10;
        }
    }
    a.MuZero = 0.5 * a.Eta - a.EtaMoment;
}
