#pragma once
// The detailing of one pass after the steel area.
#include "model/PassOutcome.h"
#include "model/RunContext.h"

// Normal mode: bar choice, stirrups, cover (Rerun when a fix changed d'),
// minimum and maximum steel (a thicker bar gets its stirrups and cover
// settled again), spacing, ties and the steel weight. StopErro when no bar up
// to the user's largest is thick enough.
PassOutcome detailNormalPass(RunContext& r);

// The same with the silent twins, for a candidate of the search: Stop when a
// check rejects it, Rerun for the cover's one more pass, Continue when it is
// admissible and its weight is known.
PassOutcome detailSearchPass(RunContext& r);
