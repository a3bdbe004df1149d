#pragma once
// What must hold for the documents of any run that reached an arrangement:
// the bar schedule (its totals, the NBR 7480 masses, the lap of N1), the
// model of the calculation report, the drawing for CAD with its DXF read
// back, and the interaction diagram. A broken one aborts the fuzz target.
#include "report/BarSchedule.h"
#include "run/RunContext.h"

void checkDocuments(const RunContext& r, const ScheduleOptions& options);
