#pragma once
// Additional load factor GammaN of thin columns and wall columns (18.4.1); a
// wall column sets ErrorFlag to Wall.
#include "model/RunContext.h"

void additionalLoadFactor(RunContext& r);
