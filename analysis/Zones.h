#pragma once
// The solicitation zone of (nu, mu).
#include "state/DesignState.h"

void classifyZone(DesignState& s);
