#pragma once
// The steps of a pass around the zone rules: concrete design values, reduced
// forces, and the whole section analysis (zone constants, zone, steel ratio;
// no force at all gives Rho = 0 without a search).
#include "model/DesignState.h"

void deriveConcrete(DesignState& s);
// ν from γn·Nd and μ from the bending plane's design moment (kgf·cm, γn
// applied); without it, from γn·Md.
void formReducedForces(DesignState& s, double designMoment_kgfcm);
void formReducedForces(DesignState& s);
void analyseSection(DesignState& s);
