#pragma once
// The steel weight: bars over the column length, stirrups and one set of
// ties per stirrup, with the catalogue's mass per metre.
#include "model/DesignState.h"

void steelWeight(DesignState& s);
