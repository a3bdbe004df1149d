#include "search/Preflight.h"

#include "detailing/AdditionalLoadFactor.h"
#include "detailing/Catalogue.h"
#include "detailing/CoverCheck.h"
#include "detailing/CoverFixes.h"
#include "detailing/DetailPasses.h"
#include "detailing/HookLengths.h"
#include "detailing/NominalCover.h"
#include "model/Flags.h"

namespace {
// Passes everything on to the engineer and keeps the answer to the cover
// question.
class AnswerKeeper : public ForwardingDialogs {
  public:
    explicit AnswerKeeper(Dialogs& ui) : ForwardingDialogs(ui) {}
    CoverAnswer askCover(const CoverQuestion& q) override {
        kept.asked = true;
        kept.answer = inner().askCover(q);
        return kept.answer;
    }
    AggregateAnswer kept;
};
} // namespace

bool isWallColumn(RunContext& r) {
    DesignState s = r.s;
    FormState f = r.form;
    s.run.ErrorFlag = Flag::No;
    RunContext scratch{s, f, r.ui, r.text, r.num};
    additionalLoadFactor(scratch);
    return s.run.ErrorFlag == Flag::Wall;
}

AggregateAnswer askAggregateOnce(RunContext& r) {
    DesignState s = r.s;
    FormState f = r.form;
    AnswerKeeper keeper(r.ui);
    RunContext scratch{s, f, keeper, r.text, r.num};
    nominalCover(scratch);
    return keeper.kept;
}

CoverAnswer AggregateAnswered::askCover(const CoverQuestion& q) {
    if (aggregate_.asked && q.fix == CoverFix::NominalCoverForAggregate) return aggregate_.answer;
    return inner().askCover(q);
}
