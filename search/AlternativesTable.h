#pragma once
// The table of "Soluções": the 40 lightest arrangements.
#include "run/RunContext.h"

void fillAlternativesTable(RunContext& r);
