#pragma once
// Supplementary ties against buckling of the bars between the corners. A held bar (corner or tied)
// holds the neighbours on its face within 20 φt, at most two on each side.
#include "model/DesignState.h"

#include <array>
#include <string>

// Bars of a face as a loop bound 0..500.
int barsOnFace(double bars);

// Marks "s" on the bars 2..n-1 of one face that need a tie, for axis spacing
// s and stirrup diameter φt; returns the number of marks. Positions 1..n are
// rewritten, the rest untouched; the middle bar is returned in middle.
double markTies(TieFlags& flags, int n, double spacing_cm, double phit_cm, int16_t& middle);

// Faces parallel to the base (ties across the height) and to the height.
void tieBaseFaceBars(DesignState& s);
void tieHeightFaceBars(DesignState& s);
