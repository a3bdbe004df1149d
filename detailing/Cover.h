#pragma once
// Concrete cover by items 7.4.7 (nominal cover of the class plus the execution
// tolerance), 7.4.7.5 (cover of the bars not below their diameter) and 7.4.7.6
// (coarse aggregate not above 1.2 times the nominal cover), the fixes offered
// by "Cobrimento" (CoverDialog), and the stirrup outline that follows from the cover.
#include "detailing/Reporting.h"
#include "state/RunContext.h"

// Up to a multiple of 0.5 cm: 2.0 -> 2.0, 2.3 -> 2.5, 2.51 -> 3.0.
double upToHalf(double x);

void nominalCover(RunContext& r);

// The checks of one call. Apply fixes without asking (d' automatic, or the
// search); Keep the nominal cover, already decided in this pass, when the
// checks run again for a thicker bar.
enum class CoverFixing { Ask, Apply };
enum class NominalCoverStep { Settle, Keep };
void checkCover(RunContext& r, CoverFixing fixing, NominalCoverStep nominal, Reporting how);
void checkCover(RunContext& r);
// Normal mode, for the bar the minimum steel chose again.
void coverForNewBar(RunContext& r);

void hookLengths(RunContext& r);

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
