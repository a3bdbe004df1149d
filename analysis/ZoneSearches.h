#pragma once
// The searches for the neutral axis of the steel ratio: zone A over the
// strain of the least compressed face, from epsBottomStart, zones C and E
// over the relative depth, from the current BetaX up to searchEnd. Each
// starts with the given step and leaves the converged strain state and its
// resultants in the fields; a search that reaches its bound records the
// failure.
#include "model/DesignState.h"

void searchZoneA(DesignState& s, double epsBottomStart, double step);
void searchZoneC(DesignState& s, double step, double searchEnd);
void searchZoneE(DesignState& s, double step, double searchEnd);

// The moment equilibrium with the steel moment left out,
// 0.5 nu - mu - EtaMoment, of the current strain state.
double momentTerm(const DesignState& s);
