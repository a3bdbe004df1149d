/*
 * Runs the wall rule and the nominal cover rule ahead of the candidates, on scratch results.
 * AnswerKeeper records what the engineer replies during the cover rule, and AggregateAnswered
 * later replays that reply in place of a second dialog.
 */
#include "search/Preflight.h"

#include "detailing/AdditionalLoadFactor.h"
#include "detailing/NominalCover.h"

namespace {
// Puts the cover question to the engineer and keeps the answer.
class AnswerKeeper : public DetailingQuestions {
  public:
    explicit AnswerKeeper(Dialogs& ui) : ui_(ui) {}
    CoverAnswer askCover(const CoverQuestion& q) override {
        kept.asked = true;
        kept.answer = ui_.askCover(q);
        return kept.answer;
    }
    // Only the cover question reaches the engineer from here; this one gets -1 with no dialog.
    int askStirrup(const StirrupQuestion&) override { return -1; }
    void dPrimeMoved(double) override {}
    AggregateAnswer kept;

  private:
    Dialogs& ui_;
};
} // namespace

bool isWallColumn(RunContext& r) {
    RuleVerdicts scratch;
    const SectionSides sides = additionalLoadFactor(r.s.in.Base, r.s.in.Height, scratch);
    if (sides.wall)
        r.ui.showMessage(wallMessage(sides, r.num), itemLine(draftItem(Rule::NotAWall)));
    return sides.wall;
}

AggregateAnswer askAggregateOnce(RunContext& r) {
    DetailingState scratch = r.s.det;
    AnswerKeeper keeper(r.ui);
    Telling nobody{nullptr, r.num};
    nominalCover(scratch, r.s.in, keeper, nobody);
    return keeper.kept;
}

CoverAnswer AggregateAnswered::askCover(const CoverQuestion& q) {
    // Both tests matter: with nothing asked earlier, or for another cover fix, the question still
    // goes to the inner dialogs.
    if (aggregate_.asked && q.fix == CoverFix::NominalCoverForAggregate) return aggregate_.answer;
    return inner().askCover(q);
}
