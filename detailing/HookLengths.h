#pragma once
// Hook allowances of the stirrup and the ties.
#include "model/RunContext.h"

void hookLengths(RunContext& r);
