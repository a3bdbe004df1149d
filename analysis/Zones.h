#pragma once
// The solicitation zone of (nu, mu).
#include "model/RunContext.h"

void classifyZone(RunContext& r);
