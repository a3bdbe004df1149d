#pragma once
// The ultimate strain profiles of one direction of the neutral axis, and the
// one of them that carries a given axial force. Internal to the capacity
// check.
#include "capacity/ObliqueIntegral.h"

namespace capacity::detail {

// The ultimate boundary of one direction as one parameter u in [0, 5], the
// pieces of the N-M curve's boundary with the depths measured across the
// inclined neutral axis (see InteractionCurve.cpp): along it every strain
// rises with u, so N never decreases.
class DirectionBoundary {
  public:
    DirectionBoundary(const ObliqueIntegral& integral, CompressionDirection d,
                      const AxialLimits& limits);

    BiaxialResultant at(double u) const;
    // The resultant of the profile whose axial force is n, for n strictly
    // between the axial limits, by Brent's method on u. `guess` is a
    // parameter to start from (none outside (0, 5)); it returns the solution's.
    BiaxialResultant atAxialForce(double n_kgf, double& guess) const;
    BiaxialResultant atAxialForce(double n_kgf) const {
        double none = 0;
        return atAxialForce(n_kgf, none);
    }

  private:
    const ObliqueIntegral& integral_;
    CompressionDirection d_;
    DirectionDepths depth_;
    AxialLimits limits_;
};

} // namespace capacity::detail
