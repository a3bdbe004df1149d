#pragma once
// The searches for the neutral axis of the steel ratio: zone A over the
// strain of the least compressed face, zones C and E over the depth.
#include "state/DesignState.h"

void searchZoneA(DesignState& s);
void searchZoneC(DesignState& s);
void searchZoneE(DesignState& s);
