#pragma once
#include "state/RunContext.h"

// Reads every design input from the controls: corrects the geometry in the
// boxes, converts forces and stresses to kgf, kgf·cm and kgf/cm², rejects an
// unusable Fck with its message.
void readInputs(RunContext& r);

// The choices of the window the rules need (steel, exposure class,
// tolerance, hooks, stirrup mode and preset, same-steel rule, automatic d'
// and scale), typed.
Choices readChoices(const FormState& f);

// The load combinations of "Combinações de cálculo": row 1's name and Base
// moment, the rows after it, by the unit factors of Nd and Md already read.
void readCombinations(Inputs& in, const FormState& f);

// "Efeitos de 2ª ordem" typed: the lengths in cm, the end moments times
// `momentUnitFactor` (kgf·cm per unit of the Md box). A box whose text is no
// number gives its sentence in Unreadable.
SecondOrderInputs readSecondOrderInputs(const FormState& f, double momentUnitFactor);

// d' of the pass: 3.0 cm or the cover procedure's value with d' automatic,
// otherwise the number typed in the d' box.
void settleDPrime(RunContext& r);
