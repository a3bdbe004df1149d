#include "run/CalculationRun.h"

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
#include "detailing/AdditionalLoadFactor.h"
#include "detailing/Catalogue.h"
#include "detailing/DetailPasses.h"
#include "drawing/SectionSketch.h"
#include "drawing/TieSketch.h"
#include "run/CapacityCheck.h"
#include "run/FiniteResults.h"
#include "run/SecondOrder.h"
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

RunEnd runCalculation(RunContext& r) {
    auto& s = r.s;
    auto& f = r.form;
    const bool search = f.searchMode();
    s.run.SearchMode = search;
    s.run.RerunFlag = Flag::No;
    s.run.passes = 0;
    if (!search) ++s.run.normalRuns;
    f.columnPictureVisible = false;

    if (!search) {
        readInputs(r);
        if (s.run.InputErrorFlag != Flag::Yes) checkInputs(r);
        if (s.run.InputErrorFlag == Flag::Yes) {
            clearDrawing(r);
            clearResults(r);
            stopErro(r);
            return RunEnd::Stopped;
        }
    }

    for (;;) {
        // Top of a pass.
        if (++s.run.passes > kMaxPasses) {
            if (search) {
                s.run.ErrorFlag = Flag::Yes;
                return RunEnd::Stopped;
            }
            reportMessage(r, "O cálculo não convergiu: o cobrimento foi corrigido vezes demais.",
                          "");
            stopErro(r);
            return RunEnd::Stopped;
        }
        clearDrawing(r);
        clearResults(r);
        s.run.ErrorMessage.clear();
        if (s.run.RerunFlag != Flag::Yes) s.run.ErrorFlag = Flag::No;
        s.anOutcome.Failed = false;

        settleDPrime(r);
        if (!checkDPrime(r)) {
            if (!search) stopErro(r);
            return RunEnd::Stopped;
        }

        deriveConcrete(s);
        deriveSteelValues(r);
        s.der.DPrimeRatio = s.in.DPrime / s.in.Height;
        buildBarLayers(r);

        additionalLoadFactor(r);
        if (s.run.ErrorFlag == Flag::Wall) {
            stopErro(r);
            return RunEnd::Stopped;
        }

        formReducedForces(s);
        if (!checkDerived(r)) {
            if (!search) stopErro(r);
            return RunEnd::Stopped;
        }

        analyseSection(r);
        if (s.anOutcome.Failed) {
            // The search for the neutral axis did not converge; the message
            // was shown in normal mode, a candidate is simply rejected.
            s.run.ErrorFlag = Flag::Yes;
            if (!search) stopErro(r);
            return RunEnd::Stopped;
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
                adviseSecondOrder(r);
                return RunEnd::Stopped;
            }
            if (o == PassOutcome::Stop) return RunEnd::Stopped;
            if (!resultsAreFinite(r)) {
                stopErro(r);
                return RunEnd::Stopped;
            }
            drawSectionSketch(r);
            drawTieSketch(r);
            if (!sketchIsFinite(r)) {
                stopErro(r);
                return RunEnd::Stopped;
            }
            showResults(r);
            s.run.ArrangementShown = true;
            if (s.run.ErrorFlag == Flag::No)
                setStatusOk(f);
            else
                stopErro(r);
            // The arrangement is settled: its independent check, which
            // changes nothing of the run.
            runCapacityCheck(r);
            // Last: the advisory may ask a question, after everything the run shows.
            adviseSecondOrder(r);
            return RunEnd::Completed;
        }

        const PassOutcome o = detailSearchPass(r);
        if (o == PassOutcome::Rerun) continue;
        if (o == PassOutcome::StopErro) {
            stopErro(r);
            return RunEnd::Stopped;
        }
        if (o == PassOutcome::Stop) return RunEnd::Stopped;
        // A candidate whose weight or covers overflow is no arrangement: it
        // would be stored, sorted and offered with a weight of "inf".
        if (!resultsAreFinite(r)) return RunEnd::Stopped;
        return RunEnd::Completed;
    }
}

void calculate(RunContext& r) {
    r.form.setSearchModeFlag(0);
    runCalculation(r);
}
