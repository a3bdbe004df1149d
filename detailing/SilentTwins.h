#pragma once
// The checks as the search runs them: the same rules and numbers as the
// procedures of the calculation, reported only through ErrorFlag, so a
// candidate that breaks a rule is dropped without a dialog. The aggregate
// question of the nominal cover is the one exception (it is asked in both).
#include "model/RunContext.h"

namespace silent {
void chooseBar(RunContext& r);
// The search has set the stirrup; this derives its spacing and rejects one
// thinner than the bar allows (unless stirrups and bars are the same steel).
void chooseStirrups(RunContext& r);
// Fixes applied at once, as with d' automatic.
void checkCover(RunContext& r);
void coverForNewBar(RunContext& r);
void checkMinMaxSteel(RunContext& r);
void checkBarSpacing(RunContext& r);
} // namespace silent
