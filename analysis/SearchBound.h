#pragma once
// Every sign-change search of the analysis advances by a step while its
// residual keeps its sign and divides the step by 10 at each sign change. A
// precision far below what the double arithmetic can resolve (or a residual
// that jumps instead of crossing zero) would make it run forever; these
// bounds end it instead. Eleven trials per decade of step suffice for a root
// that exists, and twenty divisions take a step of 0.1 far below the
// resolution of a relative depth.
#include "model/DesignState.h"

class SearchBound {
  public:
    static constexpr int kMaxTrials = 1000;
    static constexpr int kMaxDivisions = 20;

    // False once the search has taken more trials than any convergent search
    // needs.
    bool trial() { return ++trials_ <= kMaxTrials; }
    // False once the step has been divided more often than the arithmetic can
    // follow.
    bool divide() { return ++divisions_ <= kMaxDivisions; }

  private:
    int trials_ = 0;
    int divisions_ = 0;
};

// A search reached its bound: in normal mode the run tells the engineer that
// the precision does not suit the section and ends with "erro"; a candidate
// of the solution search is rejected silently. Only the first failure of a
// pass is recorded.
void recordSearchFailed(DesignState& s);

// The steel ratio left the range of the arithmetic (inputs extreme enough to
// underflow a steel stress or overflow the ratio): told and handled as a
// failed search.
void recordResultOutOfRange(DesignState& s);

// True when an earlier search of this pass already failed.
inline bool searchHasFailed(const DesignState& s) {
    return s.anOutcome.Failed;
}

// The message that tells the engineer why the analysis gave no steel ratio
// ("" for no failure).
const char* analysisFailureText(AnalysisFailure why);
