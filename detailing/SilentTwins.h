#pragma once
// The checks as the search runs them: the same rules and numbers as the
// procedures of the calculation, reported only through ErrorFlag, so a
// candidate that breaks a rule is dropped without a dialog. The aggregate
// question of the nominal cover is the one exception (it is asked in both).
#include "state/Run.h"

namespace silent {
void AsReal23(Run& r);
// The search has set the stirrup; this derives its spacing and rejects one
// thinner than the bar allows (unless stirrups and bars are the same steel).
void Estribo28(Run& r);
// Fixes applied at once, as with d' automatic.
void Cobrimento27(Run& r);
void coverForNewBar(Run& r);
void AsMinMax24(Run& r);
void Espaçamento26(Run& r);
} // namespace silent
