#pragma once
// Nominal cover by item 7.4.7 (minimum cover of the class plus the execution
// tolerance) and the coarse aggregate against it (7.4.7.6).
#include "model/RunContext.h"

// Up to a multiple of 0.5 cm: 2.0 -> 2.0, 2.3 -> 2.5, 2.51 -> 3.0.
double upToHalf(double x);

void nominalCover(RunContext& r);
