#pragma once
// Stirrups by item 18.4.3: at least 5 mm and a quarter of the bar, spaced at
// most 20 cm, the smaller side and 24 (CA-25) or 12 (CA-50) bar diameters;
// thinner stirrups at a closer spacing when stirrups and bars are the same
// steel.
#include "detailing/PassOutcome.h"
#include "detailing/Telling.h"
#include "model/DesignState.h"

// A stirrup answered in "Escolha dos estribos" lives for the passes of one
// run: the first pass asks again.
void chooseStirrups(DesignState& s, PassKind pass, DetailingQuestions& ask, Telling& t);
// The rule again after the minimum steel made the bar thicker, within the
// same pass; a stirrup answered in the dialog during this run is reused.
void stirrupsForNewBar(DesignState& s, DetailingQuestions& ask, Telling& t);
