#pragma once
#include "state/DesignState.h"

// Unit name (UnitName) to the factor into kgf, kgf·cm or kgf/cm² (UnitFactor),
// with 1 kgf = 10 N exactly. An unknown name keeps the previous factor.
void applyUnitFactor(DesignState& s);

// Factor of a unit name, or 0 when the name is none of the 29.
double unitFactor(const std::string& name);
