#pragma once
// Strain and stress of every layer (StrainArg, StressRes), and the steel
// resultants K1, K2, BetaS, Kappa of the trial strain state. steelResultant
// sums the layers without storing them; when K1 vanishes it zeroes it, sets
// BetaS to kNoSteelDepth and leaves Kappa as it was.
#include "state/DesignState.h"

void layerStrainsAndStresses(DesignState& s);
void steelResultant(DesignState& s);
inline constexpr double kNoSteelDepth = 9.999999e+37;
