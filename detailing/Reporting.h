#pragma once
// How a broken rule is told: in a calculation the engineer sees its message
// and item; while the search tries candidates only the error flag is raised,
// so the candidate is dropped without a dialog. Each rule computes once and
// takes one of these.
#include "model/Flags.h"
#include "model/Messages.h"

#include <string>

enum class Reporting { Dialog, Silent };

// The text is built only when it is shown: the search tries thousands of
// candidates.
template <class MakeText>
void reportBroken(RunContext& r, Reporting how, const std::string& item, MakeText&& text) {
    if (how == Reporting::Dialog)
        reportMessage(r, text(), item);
    else
        r.s.run.ErrorFlag = Flag::Yes;
}

// Plain number text of a message, with the separator in use.
inline std::string num(const RunContext& r, double v) {
    return formatGeneral(v, r.num);
}
