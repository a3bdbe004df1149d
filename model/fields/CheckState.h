#pragma once
// Summary of the capacity check of the adopted arrangement in the bending
// plane: the ultimate N-M resistance of the bars finally chosen, compared
// with the bending plane's design point (forces with gamma_n). Filled after a
// normal-mode run that chose a bar, cleared with the results; the verdict
// holds every point. The curves are not kept here; they are computed on demand
// from the design state (the search copies this state per candidate).
#include <string>

struct CheckState {
    bool done = false; // the check ran on an adopted arrangement
    // Moment capacity at gamma_n Nd, kgf·cm (0 in the axial case).
    double mrd_kgfcm = 0;
    // Utilization: |gamma_n Md| / MRd, or in the axial case gamma_n Nd over
    // the axial limit it passes; etaN = gamma_n Nd / NRd,max always.
    double eta = 0;
    double etaN = 0;
    bool axialCase = false; // gamma_n Nd at or beyond an axial limit
    double nrdMax_kgf = 0;  // pure compression
    double nrdMin_kgf = 0;  // pure tension (negative)
    // The unit boxes of Nd and Md as the run read them: the notice and the
    // diagram show the forces in these units.
    std::string forceUnit;
    std::string momentUnit;
};
