#pragma once
#include <cstdint>

// Fields of the section analysis that cross procedures: the trial strain state,
// the resultants, the zone constants and boundary moments, and the scratch
// values of the searches that callers rely on.
struct AnalysisState {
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
    double MomentTerm = 0;
};

// Set by an iterative search of the analysis that reached its bound of trials
// or step divisions: the run ends with "erro" (normal mode, after the message)
// or rejects the candidate (search mode). Cleared at the top of every pass.
struct AnalysisOutcome {
    bool Failed = false;
};
