#pragma once
// Exact integration of the stresses of a linear strain profile over the
// section: the concrete piece by piece where its law changes (no stress, the
// parabola, the constant part), the bars layer by layer. Internal to the
// capacity check.
#include "capacity/Capacity.h"

namespace capacity::detail {

class SectionIntegral {
  public:
    explicit SectionIntegral(const CapacitySection& s);

    Resultant operator()(double top_permille, double slope_permillePerCm) const;

    double height_cm() const { return h_; }
    // Depth of the bar layer farthest from the top face, where pivot A lies.
    double deepestLayer_cm() const { return deepest_; }

  private:
    double b_, h_, dPrime_, sigmaCd_, barArea_, barsOnBase_;
    int layers_;
    double spacing_cm_;
    double deepest_;
    SteelStressLaw steel_;
};

} // namespace capacity::detail
