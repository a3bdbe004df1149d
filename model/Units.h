#pragma once
#include "model/DesignState.h"
#include "model/Vocabulary.h"

// Unit name (UnitName) to the factor into kgf, kgf·cm or kgf/cm² (UnitFactor),
// with 1 kgf = 10 N exactly. An unknown name keeps the previous factor.
void applyUnitFactor(DesignState& s);
