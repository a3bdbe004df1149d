#pragma once
// The run's side of what the rules of the detailing say and ask: a broken
// rule's message is shown as every message of the run is, and the run ends in
// "erro"; a notice is shown; the questions go to the engineer's dialogs; in a
// calculation the d' box shows d' as a cover fix moves it.
#include "detailing/Telling.h"
#include "run/RunContext.h"

class RunRuleMessages : public RuleMessages {
  public:
    explicit RunRuleMessages(RunContext& r) : r_(r) {}
    void broken(const std::string& text, const std::string& item) override;
    void notice(const std::string& text, const std::string& item) override;

  private:
    RunContext& r_;
};

class RunQuestions : public DetailingQuestions {
  public:
    explicit RunQuestions(RunContext& r) : r_(r) {}
    CoverAnswer askCover(const CoverQuestion& q) override { return r_.ui.askCover(q); }
    int askStirrup(const StirrupQuestion& q) override { return r_.ui.askStirrup(q); }
    // A search candidate's d' is its own: the box keeps the engineer's.
    void dPrimeMoved(double dPrime_cm) override;

  private:
    RunContext& r_;
};
