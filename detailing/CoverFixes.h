#pragma once
// The fixes "Cobrimento" offers, and the question itself.
#include "model/Dialogs.h"
#include "model/RunContext.h"

// Fixes; the first two move d' and ask for one more pass.
void fixDPrimeForNominalCover(RunContext& r);
void fixDPrimeForBarCover(RunContext& r);
void fixNominalCoverForAggregate(RunContext& r);

// d' into the d' box with five decimals and a point, so that reading the box
// gives the same number in any locale.
void writeDPrime(RunContext& r);

namespace coverDialog {
// Asks the question; "fix" runs the fix of the rule that asks, "ignore"
// leaves the rule broken.
void ask(RunContext& r, const std::string& message, const std::string& item,
         const std::string& fixCaption, CoverFix fix);
// "&1 - ...": the fix of the question shown.
void applyFix(RunContext& r, CoverFix fix);
// "&2 - Ignorar".
void ignore(RunContext& r);
} // namespace coverDialog
