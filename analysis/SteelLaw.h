#pragma once
// Steel values of the chosen class (Fyk, Fyd, EpsYd, SigmaS2) and the design
// stress-strain law of the reinforcement.
#include "model/DesignState.h"

#include <cmath>

void deriveSteelValues(DesignState& s);

// What the design law of the reinforcement reads: law A (hot-rolled, linear
// up to the yield strain) or law B (cold-worked, curved above 0.7 fyd).
struct SteelLawValues {
    double fyd_kgfcm2 = 0;
    double es_kgfcm2 = 0;
    double epsYd_permille = 0;
    bool lawB = false;
    // Law B: end of the linear part, 0.7 fyd / Es.
    double linearEnd_permille = 0;
    // The elastic modulus per unit of strain in per mille, Es / 1000.
    double esPerPermille_kgfcm2 = 0;
};

inline SteelLawValues steelLawOf(double fyd_kgfcm2, double es_kgfcm2, double epsYd_permille,
                                 bool lawB) {
    return {.fyd_kgfcm2 = fyd_kgfcm2,
            .es_kgfcm2 = es_kgfcm2,
            .epsYd_permille = epsYd_permille,
            .lawB = lawB,
            .linearEnd_permille = 0.7 * fyd_kgfcm2 * 1000 / es_kgfcm2,
            .esPerPermille_kgfcm2 = es_kgfcm2 / 1000};
}

inline SteelLawValues steelLawOf(const DesignState& s) {
    return steelLawOf(s.der.Fyd, s.in.Es, s.der.EpsYd, s.an.SteelLawB);
}

// Stress (kgf/cm²) of the curved part of law B at the strain magnitude e
// (per mille), between 0.7 fyd / Es and the yield strain.
double lawBCurvedStress(const SteelLawValues& law, double e);

// Stress magnitude (kgf/cm²) of the strain magnitude e (per mille), law A:
// linear up to the yield strain, fyd from there on.
inline double lawAStress(const SteelLawValues& law, double e) {
    return e >= law.epsYd_permille ? law.fyd_kgfcm2 : law.esPerPermille_kgfcm2 * e;
}

// Law B: linear up to 0.7 fyd, curved up to the yield strain, then fyd.
inline double lawBStress(const SteelLawValues& law, double e) {
    if (e <= law.linearEnd_permille) return law.esPerPermille_kgfcm2 * e;
    if (e >= law.epsYd_permille) return law.fyd_kgfcm2;
    return lawBCurvedStress(law, e);
}

// The stress magnitude with the sign of the strain; no strain (or a strain
// that is no number) carries no stress.
inline double withSignOf(double strain, double sigma) {
    if (strain > 0) return sigma;
    if (strain < 0) return -sigma;
    return 0;
}

// Signed steel stress (kgf/cm²) of a signed strain (per mille). Inline: every
// bar layer of every trial strain state of the analysis reads it.
inline double steelStress(const SteelLawValues& law, double strain) {
    const double e = std::fabs(strain);
    return withSignOf(strain, law.lawB ? lawBStress(law, e) : lawAStress(law, e));
}

// The same law, with the values of the class chosen in deriveSteelValues.
inline double steelStress(const DesignState& s, double strain) {
    return steelStress(steelLawOf(s), strain);
}
