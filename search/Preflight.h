#pragma once
// What depends on the inputs alone is settled once, before the enumeration,
// so that no dialog opens for a candidate.
#include "run/RunContext.h"

// A wall column is a property of the section: true after its message was
// shown once. The state is left as it was.
bool isWallColumn(RunContext& r);

// The engineer's answer to the aggregate question of the nominal cover for
// one search; `asked` is false when the rule did not need to ask.
struct AggregateAnswer {
    bool asked = false;
    CoverAnswer answer = CoverAnswer::Ignore;
};

// The aggregate rule of the nominal cover asks its question the same way for
// every candidate; this asks it at most once and gives the answer every
// candidate is to get (Ignore when the rule does not ask, and then it never
// asks a candidate either). The state is left as it was.
AggregateAnswer askAggregateOnce(RunContext& r);

// The dialogs of the run that applies the lightest arrangement: the search
// is one action of the engineer, so the aggregate question already answered
// for it gets that answer again without being shown; everything else reaches
// the engineer.
class AggregateAnswered : public ForwardingDialogs {
  public:
    AggregateAnswered(Dialogs& ui, AggregateAnswer aggregate)
        : ForwardingDialogs(ui), aggregate_(aggregate) {}
    CoverAnswer askCover(const CoverQuestion& q) override;

  private:
    AggregateAnswer aggregate_;
};
