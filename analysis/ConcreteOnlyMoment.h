#pragma once
// The reduced moment the concrete alone carries at the current nu (MuZero).
#include "model/RunContext.h"

void concreteOnlyMoment(RunContext& r);
