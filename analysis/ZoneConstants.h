#pragma once
// Zone constants and boundary moments, in the order the run calls them.
#include "model/RunContext.h"

void midDepthResultants(RunContext& r);
void characteristicDepthStates(RunContext& r);
void zoneBoundaryMoments(RunContext& r);
