#pragma once
// Strain state of the section from the relative neutral-axis depth BetaX, or
// from the strain of the least compressed face.
#include "model/DesignState.h"

void strainStateFromDepth(DesignState& s);
void strainStateFromBottomStrain(DesignState& s, double epsBottom_permille);
