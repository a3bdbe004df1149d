#pragma once
// Minimum and maximum steel (17.3.4.3.2); when the effective area is under
// the minimum the bar is chosen again.
#include "detailing/Reporting.h"
#include "model/RunContext.h"

void checkMinMaxSteel(RunContext& r, Reporting how);
void checkMinMaxSteel(RunContext& r);
void rechooseBarForMinimumSteel(RunContext& r, Reporting how);
