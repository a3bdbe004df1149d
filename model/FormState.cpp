#include "model/FormState.h"

// With d' automatic, the d' box and its estimate button are locked.
void FormState::setAutomaticDPrime(int value) {
    if (automaticDPrime.value == value) return;
    automaticDPrime.value = value;
    const bool manual = value != 1;
    dPrime.enabled = manual;
    estimateDPrimeEnabled = manual;
}

void FormState::clickAutomaticDPrimeLabel() {
    setAutomaticDPrime(automaticDPrime.value == 0 ? 1 : 0);
}

void FormState::setAutomaticScale(int value) {
    if (automaticScale.value == value) return;
    automaticScale.value = value;
    scale.enabled = value != 1;
}

void FormState::setSameSteel(int value) {
    sameSteel.value = value;
}

// The three stirrup options share the frame "Estribos": selecting one
// unselects the others, and the same-steel box only makes sense for the
// preset and the economic choice.
void FormState::setStirrupPreset(bool value) {
    if (stirrupPreset.value == value) return;
    stirrupPreset.value = value;
    if (!value) return;
    stirrupCheapest.value = false;
    stirrupManual.value = false;
    sameSteel.enabled = true;
}

void FormState::setStirrupCheapest(bool value) {
    if (stirrupCheapest.value == value) return;
    stirrupCheapest.value = value;
    if (!value) return;
    stirrupPreset.value = false;
    stirrupManual.value = false;
    sameSteel.enabled = true;
}

void FormState::setStirrupManual(bool value) {
    if (stirrupManual.value == value) return;
    stirrupManual.value = value;
    if (!value) return;
    stirrupPreset.value = false;
    stirrupCheapest.value = false;
    sameSteel.value = 0;
    sameSteel.enabled = false;
}

// The two hook options of "Ganchos" unselect each other.
void FormState::setHook45(bool value) {
    if (hook45.value == value) return;
    hook45.value = value;
    if (value) hook90.value = false;
}

void FormState::setHook90(bool value) {
    if (hook90.value == value) return;
    hook90.value = value;
    if (value) hook45.value = false;
}

// "dc = 5mm" sits on the frame but not in its group, so the two execution
// tolerances unselect each other by hand.
void FormState::setCoverTolerance10mm(bool value) {
    if (coverTolerance10mm.value == value) return;
    coverTolerance10mm.value = value;
    if (value) coverTolerance5mm.value = false;
}

void FormState::setCoverTolerance5mm(bool value) {
    if (coverTolerance5mm.value == value) return;
    coverTolerance5mm.value = value;
    if (value) coverTolerance10mm.value = false;
}

void SecondOrderForm::setCurvature(bool value) {
    curvature.value = value;
    if (value) stiffness.value = false;
}

void SecondOrderForm::setStiffness(bool value) {
    stiffness.value = value;
    if (value) curvature.value = false;
}
