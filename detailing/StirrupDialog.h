#pragma once
// The logic of "Escolha dos estribos": its captions and its answer.
#include "model/DesignState.h"
#include "model/Dialogs.h"
#include "model/Numbers.h"

namespace stirrupDialog {
// Captions of the dialog for normative stirrup m = StirrupIndex and spacing s.
StirrupQuestion question(const DetailingState& d, double s_cm, NumberStyle num);
// "OK": the catalogue index of the selected option; none selected, or the
// last option, means the least steel.
int acceptChoice(DetailingState& d, int selected, double s_cm);
// Empties and disables the four options that take captions.
void clearOptions(StirrupQuestion& q);
} // namespace stirrupDialog
