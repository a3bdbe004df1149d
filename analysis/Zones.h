#pragma once
// The solicitation zone of (nu, mu).
#include "state/RunContext.h"

void classifyZone(RunContext& r);
