#pragma once
// Section and longitudinal-bar rules of the standard: additional load factor
// and wall columns (18.4.1), bar choice and the 1/8 limit (18.4.2.1), minimum
// and maximum steel (17.3.4.3.2).
#include "detailing/Reporting.h"
#include "state/RunContext.h"

#include <string>

// Shown when not even the user's largest bar covers the area per bar; the run
// recognises it and stops without drawing.
extern const std::string kNoBarThickEnough;

void additionalLoadFactor(RunContext& r);

// Bar choice and 1/8 rule; the procedure shows its messages, the search's
// twin only flags.
enum class BarChoice { Chosen, NoneThickEnough };
BarChoice chooseBar(RunContext& r, Reporting how);
BarChoice chooseBar(RunContext& r);

// The 1/8 rule alone, for a bar chosen again.
void checkBarAgainstSection(RunContext& r, Reporting how);

// Minimum and maximum steel; when the effective area is under the minimum the
// bar is chosen again (rechooseBarForMinimumSteel).
void checkMinMaxSteel(RunContext& r, Reporting how);
void checkMinMaxSteel(RunContext& r);
void rechooseBarForMinimumSteel(RunContext& r, Reporting how);
