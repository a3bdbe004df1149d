#pragma once
// Hook allowances of the stirrup and the ties.
#include "state/RunContext.h"

void hookLengths(RunContext& r);
