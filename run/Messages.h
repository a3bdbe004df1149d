#pragma once
#include "run/RunContext.h"

// A failed rule: raise the error flag and show "Mensagem de erro" with its
// text and item; the run goes on after "Continuar".
void reportMessage(RunContext& r, const std::string& text, const std::string& item);

// The same for input reading, which raises InputErrorFlag instead.
void reportInputMessage(RunContext& r, const std::string& text, const std::string& item);

// The status box at the end of a run.
void setStatusOk(FormState& f);
void setStatusErro(FormState& f);
