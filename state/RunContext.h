#pragma once
#include "state/DesignState.h"
#include "state/Dialogs.h"
#include "state/FormState.h"
#include "state/Numbers.h"
#include "state/TextMeasure.h"

// Everything a procedure works on: the design state, the controls, the
// dialogs, the text metrics of the drawing and the decimal separator of shown
// numbers.
struct RunContext {
    DesignState& s;
    FormState& form;
    Dialogs& ui;
    const TextMeasure& text;
    NumberStyle num;
};
