#pragma once
// The fuzz target's dialogs: answers drawn from the input, every text the
// engineer would read kept for the checks.
#include "model/Dialogs.h"

#include <string>
#include <vector>

class FuzzDialogs : public Dialogs {
  public:
    FuzzDialogs(CoverAnswer cover, int stirrupOption) : cover_(cover), stirrup_(stirrupOption) {}

    std::vector<std::string> shown; // messages, items, questions and captions, in order

    void showMessage(const std::string& text, const std::string& item) override {
        shown.push_back(text);
        shown.push_back(item);
    }
    CoverAnswer askCover(const CoverQuestion& q) override {
        shown.push_back(q.message);
        shown.push_back(q.item);
        shown.push_back(q.fixCaption);
        return cover_;
    }
    int askStirrup(const StirrupQuestion& q) override {
        shown.push_back(q.label1);
        shown.push_back(q.label2);
        for (const auto& c : q.captions) shown.push_back(c);
        // A disabled option cannot be selected: "OK" with none selected.
        if (stirrup_ >= 0 && stirrup_ < 5 && !q.enabled[stirrup_]) return -1;
        return stirrup_;
    }
    void beep() override {}

  private:
    CoverAnswer cover_;
    int stirrup_; // -1: "OK" with no option selected
};
