#pragma once
// The 39 lines of an input file, in their order: which control each line
// holds and how it is read back. The writer and the reader both walk this one
// table, so the order is written once.
#include "model/FormState.h"

#include <array>
#include <string>

struct InputLine {
    // Text: the text of a box or combo. Flag: "True"/"False". State: a check
    // box state, " 0 ", " 1 " or " 2 ".
    enum class Kind { Text, Flag, State } kind;
    // What the line holds, as the window names it (for the messages).
    const char* what = "";
    std::string& (*text)(FormState&) = nullptr;
    bool& (*flag)(FormState&) = nullptr;
    int& (*state)(FormState&) = nullptr;
    // The click behaviour a loaded value raises, as a user click does; for a
    // flag without one the value is simply set.
    void (*setFlag)(FormState&, bool) = nullptr;
    void (*setState)(FormState&, int) = nullptr;
    // A text chosen from a list (units, steel, exposure class, stirrup and
    // bar labels): whether the text is one of the list's; nullptr for a free
    // text.
    bool (*inList)(const std::string&) = nullptr;
};

inline constexpr int kInputFileLines = 39;

// In file order; the order of the reads is also the order of the clicks.
const std::array<InputLine, kInputFileLines>& inputFileLayout();
