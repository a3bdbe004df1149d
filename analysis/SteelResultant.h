#pragma once
// Strain of a layer and the steel resultants K1, K2, BetaS, Kappa of the
// trial strain state (BetaX). When K1 vanishes steelResultant zeroes it, sets
// BetaS to kNoSteelDepth and leaves Kappa as it was.
#include "model/DesignState.h"

// Strain (per mille) of layer 1..BarsOnHeight.
double layerStrain(const DesignState& s, int layer);
void steelResultant(DesignState& s);
inline constexpr double kNoSteelDepth = 9.999999e+37;
