#include "state/FormState.h"

// Check1: with d' automatic, the d' box and its estimate button are locked.
void FormState::setCheck1(int value) {
    if (Check1.value == value) return;
    Check1.value = value;
    const bool manual = value != 1;
    Text3.enabled = manual;
    Command17Enabled = manual;
}

void FormState::clickLabel29() {
    setCheck1(Check1.value == 0 ? 1 : 0);
}

void FormState::setCheck2(int value) {
    if (Check2.value == value) return;
    Check2.value = value;
    Text6.enabled = value != 1;
}

void FormState::setCheck5(int value) {
    Check5.value = value;
}

// Option3, Option5 and Option6 share the frame "Estribos": selecting one
// unselects the others, and the same-steel box only makes sense for the
// preset and the economic choice.
void FormState::setOption3(bool value) {
    if (Option3.value == value) return;
    Option3.value = value;
    if (!value) return;
    Option5.value = false;
    Option6.value = false;
    Check5.enabled = true;
}

void FormState::setOption5(bool value) {
    if (Option5.value == value) return;
    Option5.value = value;
    if (!value) return;
    Option3.value = false;
    Option6.value = false;
    Check5.enabled = true;
}

void FormState::setOption6(bool value) {
    if (Option6.value == value) return;
    Option6.value = value;
    if (!value) return;
    Option3.value = false;
    Option5.value = false;
    Check5.value = 0;
    Check5.enabled = false;
}

void FormState::setOption7(int index, bool value) {
    if (index < 0 || index > 1 || Option7[index].value == value) return;
    Option7[index].value = value;
    if (value) Option7[1 - index].value = false;
}

// Option2 sits on the frame but not in its group, so the two execution
// tolerances unselect each other by hand.
void FormState::setOption1(bool value) {
    if (Option1.value == value) return;
    Option1.value = value;
    if (value) Option2.value = false;
}

void FormState::setOption2(bool value) {
    if (Option2.value == value) return;
    Option2.value = value;
    if (value) Option1.value = false;
}

void SecondOrderForm::setCurvature(bool value) {
    curvature.value = value;
    if (value) stiffness.value = false;
}

void SecondOrderForm::setStiffness(bool value) {
    stiffness.value = value;
    if (value) curvature.value = false;
}
