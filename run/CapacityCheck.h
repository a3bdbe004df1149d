#pragma once
// The independent capacity check of a run's adopted arrangement: the
// sections it is made of, read from the design state the same way by the
// run, the window and the batch tool, the check itself and its notice.
#include "capacity/Capacity.h"
#include "run/RunContext.h"

#include <string>
#include <vector>

// The adopted arrangement: the bar finally chosen (after the minimum-steel
// re-choice), the d' of the last pass (after the cover fixes), the steel law
// of the class and the design stresses of the run. A state without a steel
// class gives an invalid section.
capacity::CapacitySection capacitySectionOf(const DesignState& s);
// The same bars carrying the area shown as the theoretical one ("Teórica"):
// the zone method's, raised where it does not hold every design point.
capacity::CapacitySection theoreticalSectionOf(const DesignState& s);

// The design forces of the bending plane: gamma_n Nd (compression positive)
// and the bending plane's design point (gamma_n Md, or the minimum or the
// second-order moment where it is larger), kgf and kgf·cm; gamma_n Md before
// the run formed its points.
struct DesignForces {
    double nd_kgf = 0;
    double md_kgfcm = 0;
};
DesignForces designForcesOf(const DesignState& s);

// The closed interaction curve of a section (empty for an invalid one).
std::vector<capacity::CurvePoint> interactionCurvePoints(const capacity::CapacitySection& section);

// eta as shown: two decimals, "∞" when it is not finite.
std::string utilizationText(double eta, NumberStyle num);

// A value in kgf or kgf·cm expressed in a unit of the force or moment lists.
double inUnit(double value, const std::string& unit);

// After a normal-mode run whose adopted arrangement was checked against its
// design points: s.check from the bending plane's point. Nothing of the run
// (status, steel, boxes) changes.
void runCapacityCheck(RunContext& r);
