#include "state/Messages.h"

#include "state/Flags.h"

static void show(Run& r, const std::string& text, const std::string& item) {
    r.s.run.ErrorMessage = text;
    r.s.run.ErrorItem = item;
    r.ui.showMessage(text, item);
}

void ShowMessage(Run& r, const std::string& text, const std::string& item) {
    r.s.run.ErrorFlag = flag::yes;
    show(r, text, item);
}

void ShowInputMessage(Run& r, const std::string& text, const std::string& item) {
    r.s.run.InputErrorFlag = flag::yes;
    show(r, text, item);
}

void SetStatusOk(FormState& f) {
    f.Text30.text = "Ok";
    f.Text30BackColour = kWhite;
}

void SetStatusErro(FormState& f) {
    f.Text30.text = "erro";
    f.Text30BackColour = kRed;
}
