#pragma once
// Detailing of the column by the rules of the standard: catalogue, bars,
// stirrups, cover, minimum and maximum steel, spacing, ties and weight.
#include "state/PassOutcome.h"
#include "state/RunContext.h"

void loadBarCatalogue(RunContext& r);
// Additional load factor GammaN; a wall column sets ErrorFlag to "sPparede".
void additionalLoadFactor(RunContext& r);

// Steps after the steel area of a pass in normal mode: bar choice, stirrups,
// cover (Rerun when a fix changed d'), minimum and maximum steel (a thicker
// bar gets its stirrups and cover settled again), spacing, ties and the steel
// weight. StopErro when no bar up to the user's largest is thick enough.
PassOutcome detailNormalPass(RunContext& r);

// The same with the silent twins, for a candidate of the search: Stop when a
// check rejects it, Rerun for the cover's one more pass, Continue when it is
// admissible and its weight is known.
PassOutcome detailSearchPass(RunContext& r);
