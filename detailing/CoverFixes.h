#pragma once
// The fixes "Cobrimento" offers, and the question itself.
#include "detailing/Telling.h"
#include "model/DesignState.h"

// Up to a multiple of 0.5 cm: 2.0 -> 2.0, 2.3 -> 2.5, 2.51 -> 3.0.
double upToHalf(double x);

// The fixes of d' return whether they moved it: the pass is then done again.
bool fixDPrimeForNominalCover(DetailingState& d, Inputs& in);
bool fixDPrimeForBarCover(DetailingState& d, Inputs& in);
void fixNominalCoverForAggregate(DetailingState& d, double maxAggregate_cm);
// "&1 - ...": the fix of the question shown.
bool applyCoverFix(CoverFix fix, DetailingState& d, Inputs& in);

// Asks the question: "fix" applies the fix of the rule that asks (true when
// it moved d'), "&2 - Ignorar" leaves the rule broken.
bool askCoverFix(const CoverQuestion& q, DetailingQuestions& ask, DetailingState& d, Inputs& in,
                 Telling& t);
