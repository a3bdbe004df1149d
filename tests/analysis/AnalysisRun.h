#pragma once
// A section analysed as the calculation run does it, from plain inputs: the
// design state and controls are filled, the concrete, steel and layer values
// derived (with GammaN = 1), and the zone and steel-ratio procedures run in
// the run's order.
#include "analysis/BarLayers.h"
#include "analysis/ConcreteOnlyMoment.h"
#include "analysis/ConcreteResultant.h"
#include "analysis/SectionAnalysis.h"
#include "analysis/SteelLaw.h"
#include "analysis/SteelRatio.h"
#include "analysis/SteelResultant.h"
#include "analysis/StrainState.h"
#include "analysis/ZoneConstants.h"
#include "analysis/ZoneSearches.h"
#include "analysis/Zones.h"
#include "model/Dialogs.h"
#include "model/TextMeasure.h"
#include "run/RunContext.h"
#include "support/Column.h"

#include <string>
#include <vector>

struct SectionInputs {
    double Base = 20;   // cm
    double Height = 50; // cm
    double DPrime = 4.125;
    double BarsOnBase = 2;
    int16_t BarsOnHeight = 4;
    std::string Steel = "Aço CA-50A";
    double Fck = 200; // kgf/cm²
    double GammaC = 1.5;
    double GammaS = 1.15;
    double Es = 2100000; // kgf/cm²
    double Precision = 0.0001;
    double Nd = 40000;   // kgf
    double Md = 1000000; // kgf·cm
    bool searchMode = false;
};

// The reference materials of the zone checks: Fck 250 kgf/cm², GammaC 1.4.
SectionInputs referenceSection();

// sigma_cd of the inputs, kgf/cm².
double sigmaCd(const SectionInputs& in);

// The one harness, with the analysis steps of the calculation run.
struct AnalysisRun : ColumnRun {
    // Inputs into the state and the controls, then the derived values, the
    // steel values and the layers (no analysis yet).
    void prepare(const SectionInputs& in);
    // The zone constants, the zone and, unless Nu = Mu = 0, the steel ratio.
    void analyse();
    // Both of the above.
    void run(const SectionInputs& in) {
        prepare(in);
        analyse();
    }

    double areaCm2() const { return s.res.Rho * s.der.Ac; }
};

// The same section loaded by the reduced forces nu and mu.
SectionInputs withNuMu(SectionInputs in, double nu, double mu);

// Reduced forces of a strain state, by an integration independent of the
// closed forms of the analysis: the parabola-rectangle stresses summed over
// thin slices of the height plus the stresses of the bar layers (steel ratio
// rho). eps(y) = eps1 - theta * y at relative depth y. The moment is about
// mid-height, positive when it compresses the face y = 0.
struct ReducedForces {
    double nu;
    double mu;
};
ReducedForces integratedForces(const DesignState& s, double eps1, double theta, double rho);

// Concrete resultant and its moment about the face y = 0, both reduced, by
// the same slice integration.
struct ConcreteForces {
    double eta;
    double etaMoment;
};
ConcreteForces integratedConcrete(double eps1, double theta);
