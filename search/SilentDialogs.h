#pragma once
#include "state/Dialogs.h"

// The dialogs of a candidate run: nothing is shown, so the enumeration never
// waits for the engineer and may run on any thread. The aggregate question of
// the cover was asked once before the enumeration; every candidate gets that
// same answer.
class SilentDialogs : public Dialogs {
  public:
    explicit SilentDialogs(CoverAnswer aggregateAnswer) : aggregate_(aggregateAnswer) {}
    void showMessage(const std::string&, const std::string&) override {}
    CoverAnswer askCover(const CoverQuestion&) override { return aggregate_; }
    int askStirrup(const StirrupQuestion&) override { return -1; }
    void beep() override {}

  private:
    CoverAnswer aggregate_;
};
