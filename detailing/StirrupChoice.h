#pragma once
// Stirrups by item 18.4.3: at least 5 mm and a quarter of the bar, spaced at
// most 20 cm, the smaller side and 24 (CA-25) or 12 (CA-50) bar diameters;
// thinner stirrups at a closer spacing when stirrups and bars are the same
// steel.
#include "model/RunContext.h"

void chooseStirrups(RunContext& r);
// The rule again after the minimum steel made the bar thicker, within the
// same pass; a stirrup answered in the dialog during this run is reused.
void stirrupsForNewBar(RunContext& r);
