/*
 * Runs one calculation as a loop of passes over the shared state. Normal mode reads and checks the
 * inputs once before the loop; search mode skips that and works on the values already in the
 * state. A pass settles d' and the derived values, forms the reduced forces, analyses the section
 * and details the steel, in that order. It ends in a rerun, an error, a displayed result or a
 * stored solution.
 */
#include "state/run/Programa0.h"

#include "analysis/Analysis.h"
#include "detailing/Detailing.h"
#include "drawing/Drawing.h"
#include "state/Flags.h"
#include "state/InputChecks.h"
#include "state/Ler02.h"
#include "state/Messages.h"
#include "state/ResultsDisplay.h"

namespace {
// A cover fix asks for one more pass; the fixes cannot ask forever, but a
// bound keeps a faulty rule from hanging the window.
constexpr int kMaxPasses = 50;

void clearDrawing(Run& r) {
    r.s.drw.sketch.clearGraphics();
}

void stopErro(Run& r) {
    SetStatusErro(r.form);
}
} // namespace

void Programa0(Run& r) {
    auto& s = r.s;
    auto& f = r.form;
    const bool search = f.searchMode();
    s.run.RerunFlag = flag::no;
    s.run.passes = 0;
    f.Image1Visible = false;

    if (!search) {
        Ler02(r);
        if (s.run.InputErrorFlag != flag::yes) CheckInputs(r);
        if (s.run.InputErrorFlag == flag::yes) {
            clearDrawing(r);
            Zera31(r);
            stopErro(r);
            return;
        }
    }

    // Passes 1 to 50 do their work and the 51st entry ends the run. Only a Rerun from detailing
    // leads back here.
    for (;;) {
        // Top of a pass.
        if (++s.run.passes > kMaxPasses) {
            if (search) {
                s.run.ErrorFlag = flag::yes;
                return;
            }
            ShowMessage(r, "O cálculo não convergiu: o cobrimento foi corrigido vezes demais.", "");
            stopErro(r);
            return;
        }
        clearDrawing(r);
        Zera31(r);
        s.run.ErrorMessage.clear();
        // While RerunFlag is up, ErrorFlag keeps its value, so an error raised before the rerun
        // still decides the final status.
        if (s.run.RerunFlag != flag::yes) s.run.ErrorFlag = flag::no;
        s.anOutcome.Failed = false;

        dLinha01(r);
        if (!CheckDPrime(r)) {
            if (!search) stopErro(r);
            return;
        }

        DeriveConcrete(s);
        Aço04(r);
        // Computed inside the loop because a rerun may bring another d'.
        s.der.DPrimeRatio = s.in.DPrime / s.in.Height;
        SArran1R03(r);

        CeoficienteAdic25(r);
        if (s.run.ErrorFlag == flag::wall) {
            stopErro(r);
            return;
        }

        FormReducedForces(s);
        if (!CheckDerived(r)) {
            if (!search) stopErro(r);
            return;
        }

        AnalyseSection(r);
        if (s.anOutcome.Failed) {
            // The search for the neutral axis did not converge; the message
            // was shown in normal mode, a candidate is simply rejected.
            s.run.ErrorFlag = flag::yes;
            if (!search) stopErro(r);
            return;
        }

        // The steel ratio times the concrete area gives the steel area: 0.02 · 1000 cm² is 20 cm²,
        // or 2.5 cm² for each of 8 bars.
        s.res.AsCalc = s.res.Rho * s.der.Ac;
        s.res.AsTheoretical = s.res.AsCalc;
        s.res.AsPerBar = s.res.AsTheoretical / s.lay.TotalBars;
        s.res.AsPerBarCalc = s.res.AsCalc / s.lay.TotalBars;

        if (!search) {
            const PassOutcome o = DetailNormalPass(r);
            if (o == PassOutcome::Rerun) continue;
            if (o == PassOutcome::StopErro) {
                stopErro(r);
                return;
            }
            if (o == PassOutcome::Stop) return;
            Desenha35(r);
            DesenhaSup36(r);
            Imprime37(r);
            // A failed rule can leave ErrorFlag up without stopping the pass, so drawing and
            // results are already filled in and the status box alone tells the difference.
            if (s.run.ErrorFlag == flag::no)
                SetStatusOk(f);
            else
                stopErro(r);
            return;
        }

        const PassOutcome o = DetailSearchPass(r);
        if (o == PassOutcome::Rerun) continue;
        if (o == PassOutcome::StopErro) {
            stopErro(r);
            return;
        }
        if (o == PassOutcome::Stop) return;
        GuardaValores42(r);
        return;
    }
}

void Command1_Click(Run& r) {
    // Has to precede the run, which reads the search mode once at its start.
    r.form.setCheck3(0);
    Programa0(r);
}

void GuardaValores42(Run& r) {
    auto& sr = r.s.srch;
    // The count and the list grow together here; code that clears one must clear the other.
    sr.SolutionCount += 1;
    sr.Solutions.push_back(Solution{r.s.det.SteelWeight, r.s.in.BarsOnBase, r.s.in.BarsOnHeight,
                                    sr.SearchStirrupIndex, r.s.det.BarDiameter});
}
