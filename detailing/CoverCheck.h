#pragma once
// The cover checks of a pass: the effective cover against the nominal one
// (7.4.7) and the bars' cover against their diameter (7.4.7.5), and the
// stirrup outline that follows from the cover.
#include "detailing/PassOutcome.h"
#include "detailing/Telling.h"
#include "model/DesignState.h"

// The checks of one call. Apply fixes without asking (d' automatic, or the
// search); Keep the nominal cover, already decided in this pass, when the
// checks run again for a thicker bar; a repeated pass keeps it too. Returns
// true when a fix moved d': the pass is then done again.
enum class CoverFixing { Ask, Apply };
enum class NominalCoverStep { Settle, Keep };
bool checkCover(DesignState& s, CoverFixing fixing, NominalCoverStep nominal, PassKind pass,
                DetailingQuestions& ask, Telling& t);
