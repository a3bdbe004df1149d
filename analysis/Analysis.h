#pragma once
// Section analysis by the solicitation-zones method: steel values and bar
// layers, zone constants and boundary moments, the zone of (nu, mu) and the
// steel ratio.
#include "state/RunContext.h"

// Steel values of the class in Combo1 (Fyk, Fyd, EpsYd, SigmaS2) and the law
// steelStress uses; bar layers of the section.
void deriveSteelValues(RunContext& r);
void buildBarLayers(RunContext& r);

// Signed steel stress (kgf/cm²) of a signed strain (per mille) by the law of
// the class chosen in deriveSteelValues.
double steelStress(const DesignState& s, double strain);

// Strain state of the section from the relative neutral-axis depth BetaX, or
// from the strain EpsBottom of the least compressed face.
void strainStateFromDepth(DesignState& s);
void strainStateFromBottomStrain(DesignState& s);

// Concrete resultant (Eta) and its moment about the most compressed face
// (EtaMoment). concreteResultant also overwrites BetaX with EpsC1 / Theta.
void concreteResultant(DesignState& s);
void concreteResultantMoment(DesignState& s);

// Strain and stress of every layer, and the steel resultants K1, K2, BetaS,
// Kappa. When K1 vanishes steelResultant zeroes it, sets BetaS to kNoSteelDepth and
// leaves Kappa as it was.
void layerStrainsAndStresses(DesignState& s);
void steelResultant(DesignState& s);
inline constexpr double kNoSteelDepth = 9.999999e+37;

// Zone constants, boundary moments, the moment of the concrete alone and the
// zone, in the order the run calls them.
void midDepthResultants(RunContext& r);
void characteristicDepthStates(RunContext& r);
void zoneBoundaryMoments(RunContext& r);
void concreteOnlyMoment(RunContext& r);
void classifyZone(RunContext& r);

// Steel ratio Rho of the zone, with its searches for the neutral axis.
void steelRatio(RunContext& r);
void criticalMidDepthCase(RunContext& r);
void searchZoneA(RunContext& r);
void searchZoneC(RunContext& r);
void searchZoneE(RunContext& r);

// The steps of a pass around the zone rules: concrete design values, reduced
// forces, and the whole section analysis (zone constants, zone, steel ratio;
// no force at all gives Rho = 0 without a search).
void deriveConcrete(DesignState& s);
void formReducedForces(DesignState& s);
void analyseSection(RunContext& r);
