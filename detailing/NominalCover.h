#pragma once
// Nominal cover by item 7.4.7 (minimum cover of the class plus the execution
// tolerance) and the coarse aggregate against it (7.4.7.6).
#include "detailing/Telling.h"
#include "model/DesignState.h"

// With d' automatic the aggregate's cover is fixed without a question; this
// question is asked in the search too.
void nominalCover(DetailingState& d, const Inputs& in, DetailingQuestions& ask, Telling& t);
