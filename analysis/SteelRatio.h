#pragma once
// Steel ratio Rho of the zone.
#include "model/RunContext.h"

void steelRatio(RunContext& r);
void criticalMidDepthCase(RunContext& r);
