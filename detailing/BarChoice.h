#pragma once
// Bar choice and the 1/8 limit (18.4.2.1).
#include "detailing/Reporting.h"
#include "model/RunContext.h"

#include <string>

// Shown when not even the user's largest bar covers the area per bar; the run
// stops without drawing.
extern const std::string kNoBarThickEnough;

// The procedure shows its messages, the search's twin only flags.
enum class BarChoice { Chosen, NoneThickEnough };
BarChoice chooseBar(RunContext& r, Reporting how);
BarChoice chooseBar(RunContext& r);

// The verdicts of the bar in use: its diameter against 10 mm, the largest bar
// allowed and 1/8 of the smaller side.
void recordBarVerdicts(RunContext& r);

// The 1/8 rule alone, for a bar chosen again.
void checkBarAgainstSection(RunContext& r, Reporting how);
