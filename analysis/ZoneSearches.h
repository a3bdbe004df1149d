#pragma once
// The searches for the neutral axis of the steel ratio: zone A over the
// strain of the least compressed face, zones C and E over the depth.
#include "model/RunContext.h"

void searchZoneA(RunContext& r);
void searchZoneC(RunContext& r);
void searchZoneE(RunContext& r);
