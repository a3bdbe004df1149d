#pragma once
// The bar catalogue: eleven nominal diameters, 1..4 for stirrups and 4..11 for
// longitudinal bars, and the labels the window names them by.
#include "model/DesignState.h"
#include "model/Vocabulary.h"

#include <string>

void loadBarCatalogue(DetailingState& d);

// The user's largest bar and stirrup as catalogue indices; a value that never
// came from the lists is taken as the nearest end of the range, so no rule
// reads outside the catalogue.
int largestBarIndex(const DetailingState& d);
int largestStirrupIndex(const DetailingState& d);

// Thinnest bar 4..largest whose area covers the area per bar (equality
// accepts it); 0 when none does.
int thinnestBarFor(const DetailingState& d, double asPerBar_cm2);

// Makes catalogue bar i the bar of all the longitudinal reinforcement.
void useBar(DesignState& s, int i);
