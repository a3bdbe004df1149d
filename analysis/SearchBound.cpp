/*
 * Latches the first analysis failure and its reason in the pass's shared anOutcome, and maps a
 * reason to its Portuguese message.
 */
#include "analysis/SearchBound.h"

namespace {
// The first failure of a pass is the one the engineer is told about.
void recordFailure(AnalysisOutcome& o, AnalysisFailure why) {
    // Why stays untouched once Failed is set: SearchDidNotConverge followed by OutOfRange still
    // reads SearchDidNotConverge.
    if (o.Failed) return;
    o.Failed = true;
    o.Why = why;
}
} // namespace

void recordSearchFailed(DesignState& s) {
    recordFailure(s.anOutcome, AnalysisFailure::SearchDidNotConverge);
}

void recordResultOutOfRange(DesignState& s) {
    recordFailure(s.anOutcome, AnalysisFailure::OutOfRange);
}

const char* analysisFailureText(AnalysisFailure why) {
    switch (why) {
    case AnalysisFailure::SearchDidNotConverge:
        return "A busca da linha neutra não convergiu: o valor da precisão em \"Outros "
               "valores\" é muito pequeno ou muito grande para esta seção.";
    case AnalysisFailure::OutOfRange:
        return "Os valores dados levam a números fora do alcance do cálculo; verifique "
               "γc, γs, Es e os esforços.";
    case AnalysisFailure::None:
        break;
    }
    // Also reached by a value outside the enumerators, so the result is never null.
    return "";
}
