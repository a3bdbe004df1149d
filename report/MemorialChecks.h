#pragma once
// The values the report prints of the two checks that accompany a run: the
// independent capacity check of the arrangement and the second-order
// advisory, each only when the run made it.
#include "report/Memorial.h"

std::optional<IndependentCheckValues> independentCheckValuesOf(const DesignState& s);
std::optional<SecondOrderValues> secondOrderValuesOf(const DesignState& s, const FormState& f,
                                                     NumberStyle num);
