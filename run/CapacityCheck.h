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
// The same bars carrying the zone method's theoretical area.
capacity::CapacitySection theoreticalSectionOf(const DesignState& s);

// The design forces the section must resist: gamma_n Nd (compression
// positive) and gamma_n Md, kgf and kgf·cm.
struct DesignForces {
    double nd_kgf = 0;
    double md_kgfcm = 0;
};
DesignForces designForcesOf(const DesignState& s);

// The closed interaction curve of a section (empty for an invalid one).
std::vector<capacity::CurvePoint> interactionCurvePoints(const capacity::CapacitySection& section);

// True when eta, rounded to the two decimals shown, is above 1.00: the
// decision is taken on the digits the engineer reads. An infinite eta
// exceeds.
bool exceedsCapacity(double eta);
// eta as shown: two decimals, "∞" when it is not finite.
std::string utilizationText(double eta, NumberStyle num);

// A value in kgf or kgf·cm expressed in a unit of the force or moment lists.
double inUnit(double value, const std::string& unit);

// "Verificação independente: ..." for a check whose arrangement does not
// resist: MRd against gamma_n Md at gamma_n Nd, or in the axial case gamma_n Nd
// against the axial limit it passes, in the units of the check.
std::string capacityNoticeText(const CheckState& check, DesignForces forces, NumberStyle num);

// After a normal-mode run that chose a bar: fills s.check from the adopted
// arrangement and, when the run ends "Ok" and the arrangement does not
// resist, shows the notice through its own call of the dialogs. Nothing of
// the run (status, steel, boxes) changes.
void runCapacityCheck(RunContext& r);
