/*
 * The position of the matching label gives the index: the third bar label gives 6, the third
 * stirrup label 3.
 */
#include "run/OtherValues.h"

void readLargestBar(DesignState& s, const FormState& f) {
    for (int i = 0; i < 8; ++i)
        if (f.otherValues.largestBar == kLargestBarLabels[i]) s.det.MaxBarIndex = i + 4;
}

void readLargestStirrup(DesignState& s, const FormState& f) {
    for (int i = 0; i < 4; ++i)
        if (f.otherValues.largestStirrup == kStirrupLabels[i]) s.det.MaxStirrupIndex = float(i + 1);
}
