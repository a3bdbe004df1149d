#pragma once
// Exact integration of the stresses of a linear strain field with an
// inclined neutral axis over the rectangular section and its bars at their
// real positions. Internal to the capacity check.
#include "capacity/Oblique.h"

namespace capacity::detail {

// The section measured across the neutral axis of one direction: its depth
// from the most compressed corner to the opposite one, and the depth of the
// bar farthest from that corner (where pivot A lies).
struct DirectionDepths {
    double section_cm = 0;
    double deepestBar_cm = 0;
};

class ObliqueIntegral {
  public:
    explicit ObliqueIntegral(const CapacitySection& s);

    DirectionDepths depths(CompressionDirection d) const;
    BiaxialResultant operator()(CompressionDirection d, double top_permille,
                                double slope_permillePerCm) const;

  private:
    void addConcrete(CompressionDirection d, double top, double slope, BiaxialResultant& r) const;
    void addBars(CompressionDirection d, double top, double slope, BiaxialResultant& r) const;

    double halfB_, halfH_;
    double barX_, barY_; // signed half spreads of the bars: b/2 - d', h/2 - d'
    int layers_, barsOnBase_;
    double sigmaCd_, barArea_;
    SteelStressLaw steel_;
};

} // namespace capacity::detail
