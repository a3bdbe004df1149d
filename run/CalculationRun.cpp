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
#include "detailing/Durability.h"
#include "drawing/SectionSketch.h"
#include "drawing/TieSketch.h"
#include "model/Flags.h"
#include "run/CapacityCheck.h"
#include "run/DesignPoints.h"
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
    const SectionSides sides = additionalLoadFactor(s.in.Base, s.in.Height, s.verdict.rules);
    s.det.SmallerDimension = sides.smaller_cm;
    if (sides.wall) {
        reportMessage(r, wallMessage(sides, r.num), itemLine(draftItem(Rule::NotAWall)));
        s.run.ErrorFlag = Flag::Wall;
    }
    s.der.GammaN = sides.gammaN;
}

void note(VerdictState& v, const char* source, const std::string& item, const std::string& text) {
    v.notices.push_back({source, item, text});
}

// Once per run, when the minimum moment stands for the typed one.
void tellMinimumMoment(RunContext& r) {
    const DesignState& s = r.s;
    const Inputs& in = s.in;
    const double factor = in.MomentUnitFactor > 0 ? in.MomentUnitFactor : 1;
    const std::string text = "O momento mínimo de 1ª ordem M1d,mín = " +
                             formatFixed(s.verdict.m1dMin_kgfcm / factor, 2, r.num) + " " +
                             in.MomentUnit +
                             " governa o dimensionamento (item 11.3.3.4.3 da NBR 6118:2003).";
    note(r.s.verdict, "momento_minimo", "Item 11.3.3.4.3 da NBR 6118:2003", text);
    r.ui.showNotice(text);
}

// The ressalva of Table 7.1, kept without a dialog.
void recordDurability(RunContext& r) {
    DesignState& s = r.s;
    const ExposureClass* e = s.in.choices.Exposure;
    const std::string ressalva = durabilityRessalva(e, s.in.Fck, r.num);
    if (ressalva.empty()) return;
    s.verdict.ressalva = ressalva;
    const std::string text = durabilityNotice(*e, s.in.Fck, ressalva, r.num);
    const std::string item = "Tabela 7.1 e item 7.4.2 da NBR 6118:2003";
    note(s.verdict, "durabilidade", item, text);
    r.ui.recordNote(text, item);
}

// The last net of a calculation: the adopted arrangement against every
// design point; one that is not held ends the run "erro", naming it.
void guardAdoptedArrangement(RunContext& r) {
    DesignState& s = r.s;
    if (!checkAdoptedArrangement(s) || s.verdict.resists) return;
    const DesignPoint& worst = s.verdict.points[std::size_t(s.verdict.governing)];
    reportMessage(r, pointNotHeldText(s, worst, r.num), "Item 17.2.2 da NBR 6118:2003");
}

// The steel area of a pass: the zone method's, raised where it does not hold
// every design point. A search candidate first runs on the zone method's
// areas and has its bars checked once it passed every other rule.
void settleSteelArea(RunContext& r, bool search) {
    DesignState& s = r.s;
    double as = s.res.AsTheoretical;
    if (search && !s.srch.RequiredAreaEachPass) {
        s.srch.PassAreas.push_back({s.in.DPrime, as});
    } else {
        loadBarCatalogue(s.det);
        as = requiredSteelArea(s, as);
    }
    s.res.AsRequired = as;
    s.res.AsCalc = as;
    s.res.AsPerBar = as / s.lay.TotalBars;
    s.res.AsPerBarCalc = s.res.AsCalc / s.lay.TotalBars;
}

// A search candidate that passed every rule: admissible when its bars hold
// every design point. Run on the zone method's areas, a candidate whose bars
// do not hold them exactly asks to be run again with the steel sized for
// them, as a calculation would size it.
RunEnd admitCandidate(DesignState& s) {
    if (s.srch.RequiredAreaEachPass) {
        if (adoptedHoldsEveryPoint(s)) return RunEnd::Completed;
    } else {
        if (passBarsHoldEveryPoint(s)) return RunEnd::Completed;
        s.srch.RetryWithRequiredArea = true;
    }
    s.run.ErrorFlag = Flag::Yes;
    return RunEnd::Stopped;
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
    // What the run settles once for all its passes.
    s.secondOrder = SecondOrderState{};
    clearVerdict(s.verdict);
    s.srch.PassAreas.clear();
    s.srch.RetryWithRequiredArea = false;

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
        clearPassResults(r);
        s.verdict.rules.startPass();
        // A repeated pass keeps the rules its first pass broke.
        if (pass == PassKind::First) s.run.ErrorFlag = Flag::No;
        s.anOutcome.Failed = false;

        settleDPrime(r, pass);
        if (!checkDPrime(r)) {
            if (!search) stopErro(r);
            // A cover fix of an earlier pass moved d' out of the section:
            // that pass designed the section, and the moment the standard
            // requires is still worth offering.
            if (s.run.passes > 1) adviseSecondOrder(r);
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

        const bool firstPass = s.run.passes == 1;
        if (firstPass) checkSecondOrder(r);
        formDesignPoints(s);
        if (firstPass && !search && s.verdict.minimumGoverns) tellMinimumMoment(r);
        formReducedForces(s, s.der.DesignMd);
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

        s.res.AsTheoretical = s.res.Rho * s.der.Ac;
        settleSteelArea(r, search);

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
            guardAdoptedArrangement(r);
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
            // The arrangement is settled: the bending plane's check for the
            // diagram, and the ressalva of the status.
            runCapacityCheck(r);
            recordDurability(r);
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
        return admitCandidate(s);
    }
}

void calculate(RunContext& r) {
    r.form.setSearchModeFlag(0);
    runCalculation(r);
}
