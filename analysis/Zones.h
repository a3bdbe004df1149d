#pragma once
// The solicitation zone of (nu, mu).
#include "model/DesignState.h"

void classifyZone(DesignState& s);
