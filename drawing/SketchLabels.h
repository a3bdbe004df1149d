#pragma once
#include "model/DesignState.h"

// Dimension labels of the section (width under it, height beside it) and the
// bar schedule rows "N1=" and "C=" under it, for the current scale.
void placeSectionLabels(DesignState& s);

// Dimension labels of the stirrup figure and the stirrup rows "N2=" and "C="
// ... "Q=" under it, for the layout the scale loop chose.
void placeFigureLabels(DesignState& s);
