/*
 * Sends broken rules through reportMessage but notices straight to the interface, and leaves the
 * d' box alone in search mode.
 */
#include "run/DetailingDialogs.h"

#include "run/Messages.h"
#include "run/ReadInputs.h"

void RunRuleMessages::broken(const std::string& text, const std::string& item) {
    reportMessage(r_, text, item);
}

void RunRuleMessages::notice(const std::string& text, const std::string& item) {
    r_.ui.showMessage(text, item);
}

void RunQuestions::dPrimeMoved(double dPrime_cm) {
    if (!r_.form.searchMode()) showFixedDPrime(r_.form, dPrime_cm);
}
