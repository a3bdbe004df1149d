#pragma once
#include "detailing/PassOutcome.h"
#include "run/RunContext.h"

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

// d' of the pass. The first pass takes 3.0 cm with d' automatic, otherwise
// the number in the d' box; a repeated pass takes the d' the cover fix moved
// to, exactly with d' automatic, otherwise as the box shows it (five
// decimals), which is the number the engineer reads there.
void settleDPrime(RunContext& r, PassKind pass);

// The d' box after a cover fix: five decimals and a point, so that reading
// the box gives the same number in any locale. A d' past the doubles leaves
// the box with the last number it showed.
void showFixedDPrime(FormState& f, double dPrime_cm);
