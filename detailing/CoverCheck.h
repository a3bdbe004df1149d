#pragma once
// The cover checks of a pass: the effective cover against the nominal one
// (7.4.7) and the bars' cover against their diameter (7.4.7.5), and the
// stirrup outline that follows from the cover.
#include "detailing/Reporting.h"
#include "model/RunContext.h"

// The checks of one call. Apply fixes without asking (d' automatic, or the
// search); Keep the nominal cover, already decided in this pass, when the
// checks run again for a thicker bar.
enum class CoverFixing { Ask, Apply };
enum class NominalCoverStep { Settle, Keep };
void checkCover(RunContext& r, CoverFixing fixing, NominalCoverStep nominal, Reporting how);
void checkCover(RunContext& r);
// Normal mode, for the bar the minimum steel chose again.
void coverForNewBar(RunContext& r);
