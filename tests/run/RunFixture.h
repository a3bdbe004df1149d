/*
 * Holds what a calculation run needs; r comes last because its initializer uses the members above.
 */
#pragma once
#include "model/Dialogs.h"
#include "run/CalculationRun.h"
#include "support/TestDialogs.h"

#include <string>
#include <vector>

struct RunFixture {
    DesignState s;
    FormState f;
    TestDialogs d;
    FixedTextMeasure m;
    RunContext r{s, f, d, m, kComma};
};
