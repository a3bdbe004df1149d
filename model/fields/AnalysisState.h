#pragma once
#include <cstdint>

// Fields of the section analysis that cross procedures: the trial strain state,
// the resultants, the zone constants and boundary moments (the searches keep
// their steps and residuals to themselves). Strains in per mille
// (compression positive), depths relative to the section height, resultants
// reduced by the concrete design stress (Eta, EtaMoment) or per unit of steel
// area (K1, K2 in kgf/cm²).
struct AnalysisState {
    // Trial strain state and resultants.
    double BetaX = 0;
    double EpsC1 = 0;
    double EpsC2 = 0;
    double Theta = 0;
    int16_t ParabolaCase = 0;
    double Eta = 0;
    double EtaMoment = 0;
    double K1 = 0;
    double K2 = 0;
    double BetaS = 0;
    double Kappa = 0;

    // Steel law of the class of the pass: law B (cold-worked, curved part
    // above 0.7 fyd) for the "B" classes, law A otherwise. Set by deriveSteelValues.
    bool SteelLawB = false;

    // Zone constants: Eta at BetaX = 0.5, 0.5 - p and 0.5 + p.
    double EtaHalf = 0;
    double EtaHalfMinus = 0;
    double EtaHalfPlus = 0;

    // The four characteristic depths and the resultants found there.
    double BetaXCMinus = 0, NuCMinus = 0, EtaMomentCMinus = 0, BetaSCMinus = 0, KappaCMinus = 0;
    double BetaXCPlus = 0, NuCPlus = 0, EtaMomentCPlus = 0, BetaSCPlus = 0, KappaCPlus = 0;
    double BetaXA = 0, NuA = 0, EtaMomentA = 0, BetaSA = 0, KappaA = 0;
    double BetaXE = 0, NuE = 0, EtaMomentE = 0, BetaSE = 0, KappaE = 0;

    // Boundary reduced moments for the current Nu, and the moment the
    // concrete alone carries at that Nu.
    double MuA = 0;
    double MuE = 0;
    double MuCMinus = 0;
    double MuCPlus = 0;
    double MuZero = 0;
};

// Why the analysis of a pass gave no steel ratio: an iterative search reached
// its bound of trials or step divisions, or a result left the range of the
// arithmetic.
enum class AnalysisFailure : std::uint8_t { None, SearchDidNotConverge, OutOfRange };

// Set by the first failure of the analysis in a pass: the run ends with
// "erro" (normal mode, after the message of Why) or rejects the candidate
// (search mode). Cleared at the top of every pass.
struct AnalysisOutcome {
    bool Failed = false;
    AnalysisFailure Why = AnalysisFailure::None;
};
