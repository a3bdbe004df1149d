#pragma once
// The stepping search every neutral-axis search of the analysis shares: from
// the current point, the searched variable advances by Step while the
// residual keeps its sign; where it changes sign (or the range ends) the
// search goes back one step and goes on with a tenth of it, until the
// residual is within the precision. Residual, PrevResidual, ResidualProduct
// and Step are the fields of the analysis, so the callers and the reports see
// the search's last state.
#include "analysis/SearchBound.h"
#include "model/DesignState.h"

#include <cmath>

enum class StepOutcome {
    Converged,  // |residual| within the precision
    Failed,     // a bound of the search was reached
    LeftRange,  // the range ended with no sign change (AtRangeEnd::Leave)
    HandedOver, // the caller's hand-over test stopped the search
};

struct StepRules {
    // At the end of the range: refine the last step as at a sign change, or
    // leave the search.
    enum class AtRangeEnd { Refine, Leave } atRangeEnd = AtRangeEnd::Refine;
    // Also stop as soon as a trial's residual is within the precision,
    // before its sign is looked at.
    bool convergeOnEachTrial = false;
};

// x is the searched variable; inRange() tells whether x lies in the range,
// state() computes the strain state and resultants at x, handOver() (after
// state()) may end the search for another one, residual() sets a.Residual.
template <class InRange, class State, class HandOver, class Residual>
StepOutcome stepToSignChange(AnalysisState& a, double& x, double precision, SearchBound& bound,
                             StepRules rules, InRange inRange, State state, HandOver handOver,
                             Residual residual) {
    for (;;) {
        if (!bound.trial()) return StepOutcome::Failed;
        if (std::fabs(a.Residual) <= precision) return StepOutcome::Converged;
        x += a.Step;
        if (inRange()) {
            state();
            if (handOver()) return StepOutcome::HandedOver;
            residual();
            a.ResidualProduct = a.PrevResidual * a.Residual;
            a.PrevResidual = a.Residual;
            if (rules.convergeOnEachTrial && std::fabs(a.Residual) <= precision)
                return StepOutcome::Converged;
            if (a.ResidualProduct > 0) continue;
        } else if (rules.atRangeEnd == StepRules::AtRangeEnd::Leave) {
            return StepOutcome::LeftRange;
        }
        if (!bound.divide()) return StepOutcome::Failed;
        x -= a.Step;
        state();
        residual();
        a.PrevResidual = a.Residual;
        a.Step = a.Step / 10;
    }
}

inline bool neverHandOver() {
    return false;
}
