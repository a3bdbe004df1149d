#pragma once
// Concrete resultant (Eta) and its moment about the most compressed face
// (EtaMoment). concreteResultant also overwrites BetaX with EpsC1 / Theta.
#include "model/DesignState.h"

void concreteResultant(DesignState& s);
void concreteResultantMoment(DesignState& s);
