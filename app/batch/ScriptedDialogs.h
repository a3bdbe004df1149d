#pragma once
#include "state/Dialogs.h"

#include <string>
#include <vector>

// Answers every dialog of a run without blocking and records it, in order.
struct RecordedDialog {
    std::string dialog; // "Mensagem de erro", "Cobrimento", "Escolha dos estribos"
    std::string text;
    std::string item;
    std::vector<std::string> captions; // of the questions
    std::vector<bool> enabled;
    std::string answer; // of the questions
};

class ScriptedDialogs : public Dialogs {
  public:
    CoverAnswer coverAnswer = CoverAnswer::Fix;
    int stirrupOption = -1;
    std::vector<RecordedDialog> log;
    int beeps = 0;

    void showMessage(const std::string& text, const std::string& item) override;
    CoverAnswer askCover(const CoverQuestion& q) override;
    int askStirrup(const StirrupQuestion& q) override;
    void beep() override { ++beeps; }
    // The capacity check's notices, apart from the messages of the run.
    std::vector<std::string> notices;
    void showNotice(const std::string& text) override { notices.push_back(text); }
};
