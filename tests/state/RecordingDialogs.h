/*
 * Lets code that talks to Dialogs run unattended: messages are kept in call order, beeps are only
 * counted.
 */
#pragma once
#include "state/Dialogs.h"

#include <string>
#include <vector>

// Records every message; answers the questions with fixed replies.
struct RecordingDialogs : Dialogs {
    struct Message {
        std::string text, item;
    };
    std::vector<Message> messages;
    int beeps = 0;
    void showMessage(const std::string& t, const std::string& i) override {
        messages.push_back({t, i});
    }
    // The question is not recorded, here or in askStirrup, so neither leaves a trace.
    CoverAnswer askCover(const CoverQuestion&) override { return CoverAnswer::Fix; }
    int askStirrup(const StirrupQuestion&) override { return -1; }
    void beep() override { ++beeps; }
};
