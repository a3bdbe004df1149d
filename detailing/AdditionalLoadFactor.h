#pragma once
// Additional load factor γn of thin columns, and the wall column, whose
// largest side exceeds five times the smallest (18.4.1): outside the column
// rules, the run stops after this, in the search too.
#include "model/Numbers.h"
#include "model/RuleVerdicts.h"

#include <string>

struct SectionSides {
    double smaller_cm = 0;
    double larger_cm = 0;
    bool wall = false;
    double gammaN = 1;
};

// The sides of a b x h section and γn; records the verdict of 18.4.1.
SectionSides additionalLoadFactor(double base_cm, double height_cm, RuleVerdicts& v);

// The message of a wall column.
std::string wallMessage(const SectionSides& sides, NumberStyle num);
