#pragma once
// Bar choice and the 1/8 limit (18.4.2.1).
#include "detailing/Telling.h"
#include "model/DesignState.h"

#include <string>

// Shown when not even the user's largest bar covers the area per bar; the run
// stops without drawing.
extern const std::string kNoBarThickEnough;

// One diameter for all bars: the thinnest whose area covers the share of one
// bar of the theoretical area.
enum class BarChoice { Chosen, NoneThickEnough };
BarChoice chooseBar(DesignState& s, Telling& t);

// The verdicts of the bar in use: its diameter against 10 mm, the largest bar
// allowed and 1/8 of the smaller side.
void recordBarVerdicts(const DetailingState& d, RuleVerdicts& v);

// The message of the 1/8 rule, when its recorded verdict is broken.
void tellBarAgainstSection(const RuleVerdict& oneEighth, Telling& t);
