#pragma once
// The bars of the section as horizontal layers: the base faces' bars in the
// first and last layer, two in each layer between, evenly spaced.
#include "model/DesignState.h"

void buildBarLayers(DesignState& s);
