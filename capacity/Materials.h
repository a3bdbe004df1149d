#pragma once
// Design stress-strain laws of the capacity check: the parabola-rectangle
// concrete and the two reinforcing-steel laws. Strains in per mille,
// compression positive; stresses in kgf/cm², signed like the strain.
//
// These laws are written here again on purpose. The analysis has its own
// copy; the capacity check must not share it, so that a fault in one cannot
// hide itself by agreeing with the other. Do not fold the two together; only
// the names of the two laws are shared, from the program's vocabulary.
#include "model/Vocabulary.h"

namespace capacity {

// Law A: elastic up to the yield strain fyd/Es, then fyd (hot-rolled, "CA-xxA").
// Law B: elastic up to 0.7 fyd, then the curve eps = sigma/Es + (sigma/fyd - 0.7)^2 / 45
// up to fyd at fyd/Es + 2 per mille, then fyd (cold-worked, "CA-xxB").
using ::SteelLaw;

// Concrete: sigma_cd (1 - (1 - eps/2)^2) up to 2 per mille, sigma_cd from there
// (the ultimate strain profiles never pass 3.5 per mille), nothing in tension.
double concreteStress(double sigmaCd_kgfcm2, double strain_permille);

// The steel law of one class with its constants worked out once. Valid for
// fyd > 0 and Es > 0; the limit strain of 10 per mille is never passed by the
// ultimate profiles, and a larger strain is simply held at fyd.
class SteelStressLaw {
  public:
    SteelStressLaw(SteelLaw law, double fyd_kgfcm2, double es_kgfcm2);

    double stress(double strain_permille) const;
    // Strain at which the stress reaches fyd: fyd/Es (law A) or fyd/Es + 2 (law B).
    double yieldStrain_permille() const { return yield_permille_; }

  private:
    SteelLaw law_;
    double fyd_, es_;
    double elasticLimit_permille_; // end of the straight part
    double yield_permille_;
    double k_; // fyd / Es, the elastic yield strain as a plain ratio
};

} // namespace capacity
