#include "run/CalculationRun.h"

#include "analysis/Analysis.h"
#include "detailing/Detailing.h"
#include "drawing/Drawing.h"
#include "state/Flags.h"
#include "state/InputChecks.h"
#include "state/Messages.h"
#include "state/ReadInputs.h"
#include "state/ResultsDisplay.h"

namespace {
// A cover fix asks for one more pass; the fixes cannot ask forever, but a
// bound keeps a faulty rule from hanging the window.
constexpr int kMaxPasses = 50;

void clearDrawing(RunContext& r) {
    r.s.drw.sketch.clearGraphics();
}

void stopErro(RunContext& r) {
    setStatusErro(r.form);
}
} // namespace

void runCalculation(RunContext& r) {
    auto& s = r.s;
    auto& f = r.form;
    const bool search = f.searchMode();
    s.run.RerunFlag = flag::no;
    s.run.passes = 0;
    f.Image1Visible = false;

    if (!search) {
        readInputs(r);
        if (s.run.InputErrorFlag != flag::yes) checkInputs(r);
        if (s.run.InputErrorFlag == flag::yes) {
            clearDrawing(r);
            clearResults(r);
            stopErro(r);
            return;
        }
    }

    for (;;) {
        // Top of a pass.
        if (++s.run.passes > kMaxPasses) {
            if (search) {
                s.run.ErrorFlag = flag::yes;
                return;
            }
            reportMessage(r, "O cálculo não convergiu: o cobrimento foi corrigido vezes demais.",
                          "");
            stopErro(r);
            return;
        }
        clearDrawing(r);
        clearResults(r);
        s.run.ErrorMessage.clear();
        if (s.run.RerunFlag != flag::yes) s.run.ErrorFlag = flag::no;
        s.anOutcome.Failed = false;

        settleDPrime(r);
        if (!checkDPrime(r)) {
            if (!search) stopErro(r);
            return;
        }

        deriveConcrete(s);
        deriveSteelValues(r);
        s.der.DPrimeRatio = s.in.DPrime / s.in.Height;
        buildBarLayers(r);

        additionalLoadFactor(r);
        if (s.run.ErrorFlag == flag::wall) {
            stopErro(r);
            return;
        }

        formReducedForces(s);
        if (!checkDerived(r)) {
            if (!search) stopErro(r);
            return;
        }

        analyseSection(r);
        if (s.anOutcome.Failed) {
            // The search for the neutral axis did not converge; the message
            // was shown in normal mode, a candidate is simply rejected.
            s.run.ErrorFlag = flag::yes;
            if (!search) stopErro(r);
            return;
        }

        s.res.AsCalc = s.res.Rho * s.der.Ac;
        s.res.AsTheoretical = s.res.AsCalc;
        s.res.AsPerBar = s.res.AsTheoretical / s.lay.TotalBars;
        s.res.AsPerBarCalc = s.res.AsCalc / s.lay.TotalBars;

        if (!search) {
            const PassOutcome o = detailNormalPass(r);
            if (o == PassOutcome::Rerun) continue;
            if (o == PassOutcome::StopErro) {
                stopErro(r);
                return;
            }
            if (o == PassOutcome::Stop) return;
            drawSectionSketch(r);
            drawTieSketch(r);
            showResults(r);
            if (s.run.ErrorFlag == flag::no)
                setStatusOk(f);
            else
                stopErro(r);
            return;
        }

        const PassOutcome o = detailSearchPass(r);
        if (o == PassOutcome::Rerun) continue;
        if (o == PassOutcome::StopErro) {
            stopErro(r);
            return;
        }
        if (o == PassOutcome::Stop) return;
        storeSolution(r);
        return;
    }
}

void calculate(RunContext& r) {
    r.form.setCheck3(0);
    runCalculation(r);
}

void storeSolution(RunContext& r) {
    auto& sr = r.s.srch;
    sr.SolutionCount += 1;
    sr.Solutions.push_back(Solution{r.s.det.SteelWeight, r.s.in.BarsOnBase, r.s.in.BarsOnHeight,
                                    sr.SearchStirrupIndex, r.s.det.BarDiameter});
}
