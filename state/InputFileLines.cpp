#include "state/InputFileLines.h"

namespace {
using TextOf = std::string& (*)(FormState&);
using FlagOf = bool& (*)(FormState&);
using StateOf = int& (*)(FormState&);

constexpr InputLine text(TextOf of) {
    return {InputLine::Kind::Text, of};
}
constexpr InputLine flag(FlagOf of, void (*set)(FormState&, bool) = nullptr) {
    return {InputLine::Kind::Flag, nullptr, of, nullptr, set};
}
constexpr InputLine state(StateOf of, void (*set)(FormState&, int)) {
    return {InputLine::Kind::State, nullptr, nullptr, of, nullptr, set};
}
} // namespace

const std::array<InputLine, kInputFileLines>& inputFileLayout() {
    static const std::array<InputLine, kInputFileLines> layout{
        text([](FormState& f) -> std::string& { return f.Text23.text; }),
        text([](FormState& f) -> std::string& { return f.Text1.text; }),
        text([](FormState& f) -> std::string& { return f.Text2.text; }),
        text([](FormState& f) -> std::string& { return f.Text31.text; }),
        text([](FormState& f) -> std::string& { return f.Text32.text; }),
        text([](FormState& f) -> std::string& { return f.Text4.text; }),
        text([](FormState& f) -> std::string& { return f.Text5.text; }),
        text([](FormState& f) -> std::string& { return f.Text3.text; }),
        flag([](FormState& f) -> bool& { return f.Text3.enabled; }),
        flag([](FormState& f) -> bool& { return f.Command17Enabled; }),
        state([](FormState& f) -> int& { return f.Check1.value; },
              [](FormState& f, int v) { f.setCheck1(v); }),
        text([](FormState& f) -> std::string& { return f.Text16.text; }),
        text([](FormState& f) -> std::string& { return f.Text17.text; }),
        text([](FormState& f) -> std::string& { return f.Text18.text; }),
        text([](FormState& f) -> std::string& { return f.Text20.text; }),
        text([](FormState& f) -> std::string& { return f.Text21.text; }),
        text([](FormState& f) -> std::string& { return f.Text22.text; }),
        text([](FormState& f) -> std::string& { return f.Combo4; }),
        text([](FormState& f) -> std::string& { return f.Combo5; }),
        text([](FormState& f) -> std::string& { return f.Combo6; }),
        text([](FormState& f) -> std::string& { return f.Combo1; }),
        text([](FormState& f) -> std::string& { return f.Combo7; }),
        flag([](FormState& f) -> bool& { return f.Option3.value; },
             [](FormState& f, bool v) { f.setOption3(v); }),
        state([](FormState& f) -> int& { return f.Check5.value; },
              [](FormState& f, int v) { f.setCheck5(v); }),
        flag([](FormState& f) -> bool& { return f.Option5.value; },
             [](FormState& f, bool v) { f.setOption5(v); }),
        flag([](FormState& f) -> bool& { return f.Option6.value; },
             [](FormState& f, bool v) { f.setOption6(v); }),
        text([](FormState& f) -> std::string& { return f.Combo3; }),
        flag([](FormState& f) -> bool& { return f.Option7[0].value; },
             [](FormState& f, bool v) { f.setOption7(0, v); }),
        flag([](FormState& f) -> bool& { return f.Option7[1].value; },
             [](FormState& f, bool v) { f.setOption7(1, v); }),
        text([](FormState& f) -> std::string& { return f.Combo2; }),
        flag([](FormState& f) -> bool& { return f.Option1.value; },
             [](FormState& f, bool v) { f.setOption1(v); }),
        flag([](FormState& f) -> bool& { return f.Option2.value; },
             [](FormState& f, bool v) { f.setOption2(v); }),
        text([](FormState& f) -> std::string& { return f.otherValues.Text2.text; }),
        text([](FormState& f) -> std::string& { return f.otherValues.Text1.text; }),
        text([](FormState& f) -> std::string& { return f.Text6.text; }),
        flag([](FormState& f) -> bool& { return f.Text6.enabled; }),
        state([](FormState& f) -> int& { return f.Check2.value; },
              [](FormState& f, int v) { f.setCheck2(v); }),
        text([](FormState& f) -> std::string& { return f.otherValues.Combo1; }),
        text([](FormState& f) -> std::string& { return f.otherValues.Combo3; }),
    };
    return layout;
}
