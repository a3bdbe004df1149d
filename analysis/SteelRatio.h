#pragma once
// Steel ratio Rho of the zone.
#include "state/DesignState.h"

void steelRatio(DesignState& s);
void criticalMidDepthCase(DesignState& s);
