#pragma once
#include "model/DesignState.h"
#include "model/Dialogs.h"
#include "model/FormState.h"
#include "model/Numbers.h"
#include "model/TextMeasure.h"

// What the calculation run works on: the design state, the controls, the
// dialogs, the text metrics of the drawing and the decimal separator of shown
// numbers. The run and what drives runs (the search, the window, the batch
// tool) hold it; the rules, the analysis, the drawing and the report take
// only the values they need.
struct RunContext {
    DesignState& s;
    FormState& form;
    Dialogs& ui;
    const TextMeasure& text;
    NumberStyle num;
};
