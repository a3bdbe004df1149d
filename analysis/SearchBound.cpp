#include "analysis/SearchBound.h"

#include "model/Messages.h"

void reportSearchFailed(RunContext& r) {
    if (r.s.anOutcome.Failed) return; // one message per pass
    r.s.anOutcome.Failed = true;
    if (!r.s.run.SearchMode)
        reportMessage(r,
                      "A busca da linha neutra não convergiu: o valor da precisão em \"Outros "
                      "valores\" é muito pequeno ou muito grande para esta seção.",
                      "");
}

void reportResultOutOfRange(RunContext& r) {
    if (r.s.anOutcome.Failed) return;
    r.s.anOutcome.Failed = true;
    if (!r.s.run.SearchMode)
        reportMessage(r,
                      "Os valores dados levam a números fora do alcance do cálculo; verifique "
                      "γc, γs, Es e os esforços.",
                      "");
}
