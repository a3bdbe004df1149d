#pragma once
// Zone constants and boundary moments, in the order the run calls them.
#include "model/DesignState.h"

void midDepthResultants(DesignState& s);
void characteristicDepthStates(DesignState& s);
void zoneBoundaryMoments(DesignState& s);
