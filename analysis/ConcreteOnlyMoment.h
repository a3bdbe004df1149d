#pragma once
// The reduced moment the concrete alone carries at the current nu (MuZero).
#include "model/DesignState.h"

void concreteOnlyMoment(DesignState& s);
