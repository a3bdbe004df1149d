#pragma once
#include "model/Dialogs.h"

#include <cstdio>
#include <string>
#include <vector>

// Answers every dialog of a run without blocking and records it, in order.
struct RecordedDialog {
    // "Mensagem de erro", "Cobrimento", "Escolha dos estribos", "Efeitos de 2ª ordem"
    std::string dialog;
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
    // Answered "Manter": the batch tool reports the moment, never changes it.
    bool askUseRequiredMoment(const std::string& text) override;
    void beep() override { ++beeps; }
    // The capacity check's notices, apart from the messages of the run.
    std::vector<std::string> notices;
    void showNotice(const std::string& text) override { notices.push_back(text); }

    // With progress on, a line on standard error at every 10 000 candidates
    // of a search: a long search in a script is seen to be alive.
    bool reportProgress = false;
    std::FILE* progressOut = stderr;
    bool searchProgress(int done, int total) override;

  private:
    long long reportedUpTo_ = 0;
};
