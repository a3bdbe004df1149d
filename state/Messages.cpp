/*
 * Both report functions raise their own flag first and then share one helper, which stores the
 * text and item in the run state before showing them.
 */
#include "state/Messages.h"

#include "state/Flags.h"

static void show(RunContext& r, const std::string& text, const std::string& item) {
    r.s.run.ErrorMessage = text;
    r.s.run.ErrorItem = item;
    r.ui.showMessage(text, item);
}

void reportMessage(RunContext& r, const std::string& text, const std::string& item) {
    r.s.run.ErrorFlag = Flag::Yes;
    show(r, text, item);
}

void reportInputMessage(RunContext& r, const std::string& text, const std::string& item) {
    r.s.run.InputErrorFlag = Flag::Yes;
    show(r, text, item);
}

// Text and background change together, so the colour of an earlier run cannot remain.
void setStatusOk(FormState& f) {
    f.status.text = "Ok";
    f.statusBackColour = kWhite;
}

void setStatusErro(FormState& f) {
    f.status.text = "erro";
    f.statusBackColour = kRed;
}
