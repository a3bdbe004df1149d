#pragma once
#include "model/FormState.h"

// "+", "-", "&Outras soluções" and the row box of the frame "Opções".
inline void showBrowsing(FormState& f) {
    f.nextSolutionVisible = f.previousSolutionVisible = f.otherSolutionsVisible = true;
    f.currentSolution.visible = true;
}

inline void hideBrowsing(FormState& f) {
    f.nextSolutionVisible = f.previousSolutionVisible = f.otherSolutionsVisible = false;
    f.currentSolution.visible = false;
}
