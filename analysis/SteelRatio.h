#pragma once
// Steel ratio Rho of the zone.
#include "model/DesignState.h"

void steelRatio(DesignState& s);
// BetaX = 0.5 when (nu, mu) is the critical case at mid-height, else 0.
void criticalMidDepthCase(DesignState& s);

// The range of relative depths the zone C search steps over, from start.
struct DepthRange {
    double start, end;
};
DepthRange zoneCSearchRange(double nu, double etaHalf, double precision, double delta);
// The relative depth the zone E search starts from, at most 0.
double zoneESearchStart(double delta, double epsYd);
