#pragma once
// Stirrups by item 18.4.3: at least 5 mm and a quarter of the bar, spaced at
// most 20 cm, the smaller side and 24 (CA-25) or 12 (CA-50) bar diameters;
// thinner stirrups at a closer spacing when stirrups and bars are the same
// steel. Also the logic of "Escolha dos estribos" (StirrupChoiceDialog).
#include "state/Dialogs.h"
#include "state/RunContext.h"

void chooseStirrups(RunContext& r);
// The rule again after the minimum steel made the bar thicker, within the
// same pass; a stirrup answered in the dialog during this run is reused.
void stirrupsForNewBar(RunContext& r);

// Shared arithmetic of the rule and its twin.
double minStirrupDiameter(double barDiameter_cm);
// Thinnest catalogue stirrup that meets the minimum, whatever the user's
// largest stirrup.
int normativeStirrupIndex(const DetailingState& d);
// Spacing without the same-steel rule, whole cm.
double plainStirrupSpacing(const RunContext& r);
// Spacing of stirrup k (1..3) next to the current bar under the same-steel
// rule, 9000 φt² / (φ fyk) with mm and MPa, whole cm; capped at s on request.
enum class SpacingCap { None, AtPlainSpacing };
double sameSteelSpacing(const RunContext& r, int k, double s_cm, SpacingCap cap);

// Least steel per metre among the normative stirrup at s and the thinner
// ones at their same-steel spacing; on a tie the thinner wins.
int leastSteelStirrup(DetailingState& d, double s_cm);

namespace stirrupDialog {
// Captions of the dialog for normative stirrup m = StirrupIndex and spacing s.
StirrupQuestion question(const DetailingState& d, double s_cm, NumberStyle num);
// "OK": the catalogue index of the selected option; none selected, or the
// last option, means the least steel.
int acceptChoice(DetailingState& d, int selected, double s_cm);
// Empties and disables the four options that take captions.
void zera(StirrupQuestion& q);
} // namespace stirrupDialog
