/*
 * Drives the section analysis from plain inputs and provides a separate numerical result to
 * compare it with. prepare fills the state and derives the values that analyse needs, so it must
 * be called first. integratedForces adds the bar layer stresses to concrete stresses summed over
 * slices, using the layers and steel values that prepare left in the state.
 */
#include "AnalysisRun.h"

#include "analysis/SearchBound.h"
#include "model/Flags.h"
#include "model/Vocabulary.h"

SectionInputs referenceSection() {
    SectionInputs in;
    in.Fck = 250;
    in.GammaC = 1.4;
    return in;
}

double sigmaCd(const SectionInputs& in) {
    return 0.85 * (in.Fck / in.GammaC);
}

void AnalysisRun::prepare(const SectionInputs& in) {
    auto& i = s.in;
    i.Base = in.Base;
    i.Height = in.Height;
    i.DPrime = in.DPrime;
    i.BarsOnBase = in.BarsOnBase;
    i.BarsOnHeight = in.BarsOnHeight;
    i.Fck = in.Fck;
    i.GammaC = in.GammaC;
    i.GammaS = in.GammaS;
    i.Es = in.Es;
    i.Precision = in.Precision;
    i.Nd = in.Nd;
    i.Md = in.Md;
    f.steelClass = in.Steel;
    f.setSearchModeFlag(in.searchMode ? 1 : 0);
    i.choices.Steel = findSteelClass(in.Steel);
    s.run.SearchMode = in.searchMode;
    s.anOutcome.Failed = false;

    deriveConcrete(s);
    deriveSteelValues(s);
    s.der.DPrimeRatio = i.DPrime / i.Height;
    buildBarLayers(s);
    // Set before the forces are formed, so the loads enter without an additional factor.
    s.der.GammaN = 1;
    formReducedForces(s);
}

void AnalysisRun::analyse() {
    analyseSection(s);
    // As the run tells it.
    if (s.anOutcome.Failed && !s.run.SearchMode) {
        s.run.ErrorFlag = Flag::Yes;
        r.ui.showMessage(analysisFailureText(s.anOutcome.Why), "");
    }
}

SectionInputs withNuMu(SectionInputs in, double nu, double mu) {
    // Undoes the reduction: with a 20 by 50 section and sigma_cd 151.79, nu = 0.5 gives Nd of
    // about 75893 kgf and mu = 0.1 gives Md of about 758929 kgf·cm.
    const double sc = sigmaCd(in);
    in.Nd = nu * in.Base * in.Height * sc;
    in.Md = mu * in.Base * in.Height * in.Height * sc;
    return in;
}

namespace {
// Parabola-rectangle stress reduced by sigma_cd; no tension.
double concreteStress(double eps) {
    if (eps <= 0) return 0;
    if (eps >= 2) return 1;
    // Strains are in per mille: eps = 1 gives 1 - 0.5² = 0.75, and the parabola meets the plateau
    // at 2 without a jump.
    return 1 - (1 - eps / 2) * (1 - eps / 2);
}
} // namespace

ConcreteForces integratedConcrete(double eps1, double theta) {
    // Midpoint rule on fine slices: the kinks of the law at 0 and 2 per mille
    // cost at most a slice's worth of error.
    constexpr int kSlices = 200000;
    double eta = 0, moment = 0;
    for (int k = 0; k < kSlices; ++k) {
        const double y = (k + 0.5) / kSlices;
        const double sc = concreteStress(eps1 - theta * y) / kSlices;
        eta += sc;
        moment += sc * y;
    }
    return {eta, moment};
}

ReducedForces integratedForces(const DesignState& s, double eps1, double theta, double rho) {
    const ConcreteForces c = integratedConcrete(eps1, theta);
    double nu = c.eta;
    // Moves the moment from the face y = 0 to mid-height: eta 0.4 acting at y = 0.2 gives 0.2 -
    // 0.08 = 0.12.
    double mu = c.eta * 0.5 - c.etaMoment;
    // Bars lie along the perimeter and the four corners belong to two sides, so 2 and 4 bars give
    // 2 · 6 - 4 = 8.
    const double total = 2 * (s.in.BarsOnBase + s.in.BarsOnHeight) - 4;
    for (int i = 1; i <= s.in.BarsOnHeight; ++i) {
        const double y = s.lay.LayerDepthRatio[i];
        const double share = s.lay.LayerBarCount[i] / total;
        const double f = rho * share * steelStress(s, eps1 - theta * y) / s.der.SigmaCd;
        nu += f;
        mu += f * (0.5 - y);
    }
    return {nu, mu};
}
