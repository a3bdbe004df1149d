#pragma once
// What the engineer saw and answered during a calculation: every message,
// notice, cover question and stirrup question in order, with the answer
// given, and the ressalvas the run kept without a dialog. A
// decorator of the dialogs records them while the real dialogs (or a
// script) show and answer them, so the report can list them.
#include "model/Dialogs.h"

#include <string>
#include <vector>

enum class RunDialogKind { Message, Cover, StirrupChoice, Notice, RequiredMoment, Note };

struct RunDialogEntry {
    RunDialogKind kind = RunDialogKind::Message;
    std::string text;   // the message or the question
    std::string item;   // the item of the standard, when the dialog names one
    std::string answer; // "Continuar", or the caption of the answer chosen
};

struct RunLog {
    std::vector<RunDialogEntry> entries;
};

// The title of the dialog of an entry, as the window shows it.
const char* runDialogTitle(RunDialogKind kind);

class RecordingDialogs : public ForwardingDialogs {
  public:
    explicit RecordingDialogs(Dialogs& inner) : ForwardingDialogs(inner) {}

    RunLog log;
    void clear() { log.entries.clear(); }

    void showMessage(const std::string& text, const std::string& item) override;
    CoverAnswer askCover(const CoverQuestion& q) override;
    int askStirrup(const StirrupQuestion& q) override;
    void showNotice(const std::string& text) override;
    void recordNote(const std::string& text, const std::string& item) override;
    bool askUseRequiredMoment(const std::string& text) override;
};
