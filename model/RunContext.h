#pragma once
#include "model/DesignState.h"
#include "model/Dialogs.h"
#include "model/FormState.h"
#include "model/Numbers.h"
#include "model/TextMeasure.h"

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
