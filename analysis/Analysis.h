#pragma once
// Section analysis by the solicitation-zones method: steel values and bar
// layers, zone constants and boundary moments, the zone of (nu, mu) and the
// steel ratio.
#include "state/Run.h"

// Steel values of the class in Combo1 (Fyk, Fyd, EpsYd, SigmaS2) and the law
// SigSd05 uses; bar layers of the section.
void Aço04(Run& r);
void SArran1R03(Run& r);

// Signed steel stress (kgf/cm²) of a signed strain (per mille) by the law of
// the class chosen in Aço04.
double SigSd05(const DesignState& s, double strain);

// Strain state of the section from the relative neutral-axis depth BetaX, or
// from the strain EpsBottom of the least compressed face.
void SBxTeta07(DesignState& s);
void SEc1Bx18(DesignState& s);

// Concrete resultant (Eta) and its moment about the most compressed face
// (EtaMoment). SEta08 also overwrites BetaX with EpsC1 / Theta.
void SEta08(DesignState& s);
void SEtalin09(DesignState& s);

// Strain and stress of every layer, and the steel resultants K1, K2, BetaS,
// Kappa. When K1 vanishes SKapa12 zeroes it, sets BetaS to kNoSteelDepth and
// leaves Kappa as it was.
void SEpSig11(DesignState& s);
void SKapa12(DesignState& s);
inline constexpr double kNoSteelDepth = 9.999999e+37;

// Zone constants, boundary moments, the moment of the concrete alone and the
// zone, in the order the run calls them.
void SNiCrit06(Run& r);
void SConstZ10(Run& r);
void SMiACEC13(Run& r);
void SMiZero14(Run& r);
void Szona15(Run& r);

// Steel ratio Rho of the zone, with its searches for the neutral axis.
void SRO16(Run& r);
void Critico21(Run& r);
void SProc_BC17(Run& r);
void SProc_BK19(Run& r);
void SProc_AK20(Run& r);

// The steps of a pass around the zone rules: concrete design values, reduced
// forces, and the whole section analysis (zone constants, zone, steel ratio;
// no force at all gives Rho = 0 without a search).
void DeriveConcrete(DesignState& s);
void FormReducedForces(DesignState& s);
void AnalyseSection(Run& r);
