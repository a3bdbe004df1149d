#pragma once
// Steel values of the chosen class (Fyk, Fyd, EpsYd, SigmaS2) and the design
// stress-strain law of the reinforcement.
#include "state/RunContext.h"

void deriveSteelValues(RunContext& r);

// Signed steel stress (kgf/cm²) of a signed strain (per mille) by the law of
// the class chosen in deriveSteelValues.
double steelStress(const DesignState& s, double strain);
