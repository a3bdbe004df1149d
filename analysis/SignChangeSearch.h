#pragma once
// The stepping search every neutral-axis search of the analysis shares: from
// the current point, the searched variable advances by a step while the
// residual keeps its sign; where it changes sign (or the range ends) the
// search goes back one step and goes on with a tenth of it, until the
// residual is within the precision. The step and the residuals belong to
// the search alone (StepState); the caller sees the last step, to hand the
// search over to another one.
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

// The step of a search and its residual at the current point, which is the
// previous residual of the next trial.
struct StepState {
    double step = 0;
    double residual = 0;
};

// x is the searched variable; inRange() tells whether x lies in the range,
// state() computes the strain state and resultants at x, handOver() (after
// state()) may end the search for another one, residual() gives the residual
// of the state.
template <class InRange, class State, class HandOver, class Residual>
StepOutcome stepToSignChange(StepState& st, double& x, double precision, SearchBound& bound,
                             StepRules rules, InRange inRange, State state, HandOver handOver,
                             Residual residual) {
    for (;;) {
        if (!bound.trial()) return StepOutcome::Failed;
        if (std::fabs(st.residual) <= precision) return StepOutcome::Converged;
        x += st.step;
        if (inRange()) {
            state();
            if (handOver()) return StepOutcome::HandedOver;
            const double previous = st.residual;
            st.residual = residual();
            if (rules.convergeOnEachTrial && std::fabs(st.residual) <= precision)
                return StepOutcome::Converged;
            if (previous * st.residual > 0) continue;
        } else if (rules.atRangeEnd == StepRules::AtRangeEnd::Leave) {
            return StepOutcome::LeftRange;
        }
        if (!bound.divide()) return StepOutcome::Failed;
        x -= st.step;
        state();
        st.residual = residual();
        st.step = st.step / 10;
    }
}

inline bool neverHandOver() {
    return false;
}
