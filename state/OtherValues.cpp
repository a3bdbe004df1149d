/*
 * Turns the texts of two combo boxes into catalogue indices by exact comparison with the label
 * lists, so the order of a list decides the index stored.
 */
#include "state/OtherValues.h"

const char* const kLargestBarLabels[8] = {
    "10 mm (3/8'')",   "12.5 mm (1/2'')", "16 mm (5/8'')",   "20 mm (3/4'')",
    "22.5 mm (7/8'')", "25 mm (1'')",     "32 mm (1 1/4'')", "40 mm"};
const char* const kLargestStirrupLabels[4] = {"5 mm", "6.3 mm (1/4'')", "8 mm (5/16'')",
                                              "10 mm (3/8'')"};

void readLargestBar(DesignState& s, const FormState& f) {
    // Entry 0 gives index 4 and entry 7 gives 11.
    for (int i = 0; i < 8; ++i)
        if (f.otherValues.Combo3 == kLargestBarLabels[i]) s.det.MaxBarIndex = i + 4;
}

void readLargestStirrup(DesignState& s, const FormState& f) {
    for (int i = 0; i < 4; ++i)
        if (f.otherValues.Combo1 == kLargestStirrupLabels[i]) s.det.MaxStirrupIndex = float(i + 1);
}
