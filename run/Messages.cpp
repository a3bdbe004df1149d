/*
 * Raises the error flags of a run and sets its status box. Both reporters set their flag before
 * showMessage, so it already stands while the message is shown.
 */
#include "run/Messages.h"

#include "model/Flags.h"

void reportMessage(RunContext& r, const std::string& text, const std::string& item) {
    r.s.run.ErrorFlag = Flag::Yes;
    r.ui.showMessage(text, item);
}

void reportInputMessage(RunContext& r, const std::string& text, const std::string& item) {
    r.s.run.InputErrorFlag = Flag::Yes;
    r.ui.showMessage(text, item);
}

void setStatusOk(FormState& f) {
    f.status.text = "Ok";
    f.statusBackColour = kWhite;
}

void setStatusErro(FormState& f) {
    f.status.text = "erro";
    f.statusBackColour = kRed;
}
