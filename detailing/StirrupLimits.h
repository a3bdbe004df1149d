#pragma once
// The arithmetic of the stirrup rule, shared by the rule and its twin.
#include "model/DesignState.h"

double minStirrupDiameter(double barDiameter_cm);
// Thinnest catalogue stirrup that meets the minimum, whatever the user's
// largest stirrup.
int normativeStirrupIndex(const DetailingState& d);
// Spacing without the same-steel rule, whole cm.
double plainStirrupSpacing(const DesignState& s);
// Spacing of stirrup k (1..3) next to the current bar under the same-steel
// rule, 9000 φt² / (φ fyk) with mm and MPa, whole cm; capped at s on request.
enum class SpacingCap { None, AtPlainSpacing };
double sameSteelSpacing(const DesignState& s, int k, double s_cm, SpacingCap cap);

// The verdicts of the stirrup in use, with s the spacing of the rule: its
// diameter (a thinner one only of the bars' steel and closer), the largest
// stirrup allowed and the spacing.
void recordStirrupVerdicts(DesignState& s, double s_cm);

// Least steel per metre among the normative stirrup at s and the thinner
// ones at their same-steel spacing; on a tie the thinner wins.
int leastSteelStirrup(DetailingState& d, double s_cm);
