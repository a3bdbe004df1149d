#pragma once
// The detailing of one pass after the steel area.
#include "detailing/PassOutcome.h"
#include "detailing/Telling.h"
#include "model/DesignState.h"

// Normal mode: bar choice, stirrups, cover (Rerun when a fix moved d'),
// minimum and maximum steel (a thicker bar gets its stirrups and cover
// settled again), spacing, ties and the steel weight. StopErro when no bar up
// to the user's largest is thick enough.
PassOutcome detailNormalPass(DesignState& s, PassKind pass, DetailingQuestions& ask, Telling& t);

// The same for a candidate of the search, with the search's stirrup rule and
// every fix applied at once: Stop as soon as a rule is broken (in this pass or
// in the one it repeats), Rerun for the cover's one more pass, Continue when
// the candidate is admissible and its weight is known.
PassOutcome detailSearchPass(DesignState& s, PassKind pass, DetailingQuestions& ask, Telling& t);
