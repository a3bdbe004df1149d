#pragma once
// Spacing of the longitudinal bars along the faces (item 18.4.2.2): the clear
// gap lets the concrete and its aggregate through, the axis spacing keeps the
// face held by bars.
#include "detailing/Telling.h"
#include "model/DesignState.h"

// Axis spacing of n bars between corner bars set d' from both ends of a face
// of length L; a face with fewer than two bars counts as two.
double axisSpacing(double faceLength_cm, double dPrime_cm, double bars);

void checkBarSpacing(DesignState& s, Telling& t);
