#pragma once
// The steps of a pass around the zone rules: concrete design values, reduced
// forces, and the whole section analysis (zone constants, zone, steel ratio;
// no force at all gives Rho = 0 without a search).
#include "model/DesignState.h"

void deriveConcrete(DesignState& s);
void formReducedForces(DesignState& s);
void analyseSection(DesignState& s);
