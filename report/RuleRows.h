#pragma once
// The rows of the memorial's table of rules, and of the batch tool's list of
// them: each recorded verdict with what was checked, its item, the limit and
// the value as the engineer reads them, in the given decimal separator.
#include "model/Numbers.h"
#include "model/RuleVerdicts.h"

#include <string>
#include <vector>

struct RuleRow {
    Rule rule;
    std::string check; // "Armadura mínima"
    std::string item;  // "17.3.4.3.2"; empty for a limit of the engineer's own
    std::string limit; // "As,ef ≥ As,mín = ... = 3,20 cm²"
    std::string value; // "4,00 cm²"
    bool met = true;
};

// The applied verdicts, in the memorial's order.
std::vector<RuleRow> ruleRows(const RuleVerdicts& v, NumberStyle num);
