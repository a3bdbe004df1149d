#pragma once
#include "run/CalculationRun.h"
#include "state/Dialogs.h"

#include <string>
#include <vector>

// A run with a recording, non-blocking set of dialogs.
struct RunDialogs : Dialogs {
    struct Message {
        std::string text, item;
    };
    std::vector<Message> messages;
    int questions = 0;
    void showMessage(const std::string& t, const std::string& i) override {
        messages.push_back({t, i});
    }
    CoverAnswer askCover(const CoverQuestion&) override {
        ++questions;
        return CoverAnswer::Fix;
    }
    int askStirrup(const StirrupQuestion&) override {
        ++questions;
        return -1;
    }
    void beep() override {}
    std::vector<std::string> notices;
    void showNotice(const std::string& t) override { notices.push_back(t); }
};

struct RunFixture {
    DesignState s;
    FormState f;
    RunDialogs d;
    FixedTextMeasure m;
    RunContext r{s, f, d, m, kComma};
};
