#pragma once
#include "state/Run.h"

// A failed rule: record its text and item, raise the error flag and show
// "Mensagem de erro"; the run goes on after "Continuar".
void ShowMessage(Run& r, const std::string& text, const std::string& item);

// The same for input reading, which raises InputErrorFlag instead.
void ShowInputMessage(Run& r, const std::string& text, const std::string& item);

// The status box Text30 at the end of a run.
void SetStatusOk(FormState& f);
void SetStatusErro(FormState& f);
