#pragma once
// Hook allowances of the stirrup and the ties.
#include "model/DesignState.h"

// From the stirrup diameter in use; Unset hooks keep the stirrup's allowance
// of the previous run.
void hookLengths(DetailingState& d, HookKind hooks);
