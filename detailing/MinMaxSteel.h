#pragma once
// Minimum and maximum steel (17.3.4.3.2); when the effective area is under
// the minimum the bar is chosen again.
#include "detailing/Telling.h"
#include "model/DesignState.h"

void checkMinMaxSteel(DesignState& s, Telling& t);
