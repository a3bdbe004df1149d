#pragma once
// The stirrup rule as the search runs it: the search has set the stirrup of
// the candidate, so this derives its spacing and rejects one thinner than the
// bar allows (unless stirrups and bars are the same steel); the same numbers
// as the rule of the calculation, and no dialog. The other rules run as they
// do in a calculation, told to nobody.
#include "detailing/Telling.h"
#include "model/DesignState.h"

namespace silent {
void chooseStirrups(DesignState& s, Telling& t);
} // namespace silent
