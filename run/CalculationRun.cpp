#include "run/CalculationRun.h"

#include "analysis/BarLayers.h"
#include "analysis/ConcreteOnlyMoment.h"
#include "analysis/ConcreteResultant.h"
#include "analysis/SearchBound.h"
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
#include "model/Flags.h"
#include "run/CapacityCheck.h"
#include "run/DetailingDialogs.h"
#include "run/FiniteResults.h"
#include "run/InputChecks.h"
#include "run/Messages.h"
#include "run/ReadInputs.h"
#include "run/ResultsDisplay.h"
#include "run/SecondOrder.h"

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

// The section's sides and γn; a wall column is told and marks the run, which
// stops.
void sectionSides(RunContext& r) {
    auto& s = r.s;
    const SectionSides sides = additionalLoadFactor(s.in.Base, s.in.Height, s.verdicts);
    s.det.SmallerDimension = sides.smaller_cm;
    if (sides.wall) {
        reportMessage(r, wallMessage(sides, r.num), itemLine(ruleItem(Rule::NotAWall)));
        s.run.ErrorFlag = Flag::Wall;
    }
    s.der.GammaN = sides.gammaN;
}
} // namespace

RunEnd runCalculation(RunContext& r) {
    auto& s = r.s;
    auto& f = r.form;
    const bool search = f.searchMode();
    s.run.SearchMode = search;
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

    // The rules of the detailing tell their messages to the engineer in a
    // calculation, to nobody in the search.
    RunRuleMessages messages(r);
    RunQuestions questions(r);
    PassKind pass = PassKind::First;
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
        s.verdicts.startPass();
        // A repeated pass keeps the rules its first pass broke.
        if (pass == PassKind::First) s.run.ErrorFlag = Flag::No;
        s.anOutcome.Failed = false;

        settleDPrime(r, pass);
        if (!checkDPrime(r)) {
            if (!search) stopErro(r);
            return RunEnd::Stopped;
        }

        deriveConcrete(s);
        deriveSteelValues(s);
        s.der.DPrimeRatio = s.in.DPrime / s.in.Height;
        buildBarLayers(s);

        sectionSides(r);
        if (s.run.ErrorFlag == Flag::Wall) {
            stopErro(r);
            return RunEnd::Stopped;
        }

        formReducedForces(s);
        if (!checkDerived(r)) {
            if (!search) stopErro(r);
            return RunEnd::Stopped;
        }

        analyseSection(s);
        if (s.anOutcome.Failed) {
            // The search for the neutral axis did not converge (or a result
            // left the range of the arithmetic): told in normal mode, a
            // candidate is simply rejected.
            if (!search) reportMessage(r, analysisFailureText(s.anOutcome.Why), "");
            s.run.ErrorFlag = Flag::Yes;
            if (!search) stopErro(r);
            return RunEnd::Stopped;
        }

        s.res.AsCalc = s.res.Rho * s.der.Ac;
        s.res.AsTheoretical = s.res.AsCalc;
        s.res.AsPerBar = s.res.AsTheoretical / s.lay.TotalBars;
        s.res.AsPerBarCalc = s.res.AsCalc / s.lay.TotalBars;

        Telling told{search ? nullptr : &messages, r.num, s.run.ErrorFlag == Flag::Yes};
        const PassOutcome o = search ? detailSearchPass(s, pass, questions, told)
                                     : detailNormalPass(s, pass, questions, told);
        if (told.broken) s.run.ErrorFlag = Flag::Yes;
        if (o == PassOutcome::Rerun) {
            pass = PassKind::Repeat;
            continue;
        }

        if (!search) {
            if (o == PassOutcome::StopErro) {
                // No bar thick enough: nothing is drawn.
                for (auto& l : s.drw.sketch.labels) l.visible = false;
                stopErro(r);
                adviseSecondOrder(r);
                return RunEnd::Stopped;
            }
            if (o == PassOutcome::Stop) return RunEnd::Stopped;
            if (!resultsAreFinite(r)) {
                stopErro(r);
                return RunEnd::Stopped;
            }
            drawSectionSketch(s, r.text, r.num);
            // The scale box shows the scale the drawing took.
            f.scale.text = s.drw.sketch.scaleText;
            drawTieSketch(s, r.text, r.num);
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
