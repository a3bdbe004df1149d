/*
 * Describes the values file as a table with one entry per line, in file order. An entry holds a
 * Portuguese name for the value, its kind, and a function returning a reference to the matching
 * field of a form, so one table can serve both reading and writing that field. Where a change has
 * click behaviour the entry also carries the form's setter, and where the text must come from a
 * fixed list it carries the test for membership. Small builder functions fill the entries, and the
 * finished table is shared by its callers.
 */
#include "state/InputFileLines.h"

#include "state/Vocabulary.h"

namespace {
using TextOf = std::string& (*)(FormState&);
using FlagOf = bool& (*)(FormState&);
using StateOf = int& (*)(FormState&);
using InList = bool (*)(const std::string&);

// The builders fill InputLine by position, so reordering its members means changing the null
// pointers in the builders too. The lambdas passed in capture nothing, which is what lets them
// convert to plain function pointers.
constexpr InputLine text(const char* what, TextOf of) {
    return {InputLine::Kind::Text, what, of};
}
// Still of kind Text: the membership test in the last slot is the only thing that sets it apart
// from a free text line.
constexpr InputLine listText(const char* what, TextOf of, InList inList) {
    return {InputLine::Kind::Text, what, of, nullptr, nullptr, nullptr, nullptr, inList};
}
// Without a setter the slot stays null. That is the case for the three enabled flags (d' box, its
// estimate button, scale box), which are plain fields with no click behaviour of their own; the
// option buttons pass one.
constexpr InputLine flag(const char* what, FlagOf of, void (*set)(FormState&, bool) = nullptr) {
    return {InputLine::Kind::Flag, what, nullptr, of, nullptr, set};
}
// The setter is a required argument here, since each check box in the table has a method on the
// form.
constexpr InputLine state(const char* what, StateOf of, void (*set)(FormState&, int)) {
    return {InputLine::Kind::State, what, nullptr, nullptr, of, nullptr, set};
}

// Adapts a lookup returning a pointer to the yes/no signature of InList; null means the text is
// not a known class.
bool isSteelClass(const std::string& t) {
    return findSteelClass(t) != nullptr;
}
bool isExposureClass(const std::string& t) {
    return findExposureClass(t) != nullptr;
}
// Index 0 stands for "not in the list", so any other index accepts the text. Used for both the
// predefined stirrup and the largest stirrup.
bool isStirrup(const std::string& t) {
    return stirrupLabelIndex(t) != 0;
}
bool isLargestBar(const std::string& t) {
    return largestBarLabelIndex(t) != 0;
}
} // namespace

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid and callers may hold on to it.
const std::array<InputLine, kInputFileLines>& inputFileLayout() {
    // An entry's index is its line in the file, so entries must not be sorted or regrouped. The
    // order also matters when they are applied in sequence: "d' automático" follows the two flags
    // its setter can overwrite, and "Mesmo tipo de aço" precedes "Definir manualmente", whose
    // setter clears that box. Too many entries for kInputFileLines would not compile, but too few
    // would compile and leave blank entries at the end.
    static const std::array<InputLine, kInputFileLines> layout{
        text("Comprimento (cm)", [](FormState& f) -> std::string& { return f.Text23.text; }),
        text("Base (cm)", [](FormState& f) -> std::string& { return f.Text1.text; }),
        text("Altura (cm)", [](FormState& f) -> std::string& { return f.Text2.text; }),
        text("passo da base", [](FormState& f) -> std::string& { return f.Text31.text; }),
        text("passo da altura", [](FormState& f) -> std::string& { return f.Text32.text; }),
        text("nº de barras na base", [](FormState& f) -> std::string& { return f.Text4.text; }),
        text("nº de barras na altura", [](FormState& f) -> std::string& { return f.Text5.text; }),
        text("d' (cm)", [](FormState& f) -> std::string& { return f.Text3.text; }),
        flag("d' editável", [](FormState& f) -> bool& { return f.Text3.enabled; }),
        flag("\"estimrar d'\" disponível",
             [](FormState& f) -> bool& { return f.Command17Enabled; }),
        state(
            "d' automático", [](FormState& f) -> int& { return f.Check1.value; },
            [](FormState& f, int v) { f.setCheck1(v); }),
        text("Nd", [](FormState& f) -> std::string& { return f.Text16.text; }),
        text("Md", [](FormState& f) -> std::string& { return f.Text17.text; }),
        text("Fck", [](FormState& f) -> std::string& { return f.Text18.text; }),
        text("Es", [](FormState& f) -> std::string& { return f.Text20.text; }),
        text("gama c", [](FormState& f) -> std::string& { return f.Text21.text; }),
        text("gama s", [](FormState& f) -> std::string& { return f.Text22.text; }),
        listText(
            "unidade de Nd", [](FormState& f) -> std::string& { return f.Combo4; }, isForceUnit),
        listText(
            "unidade de Md", [](FormState& f) -> std::string& { return f.Combo5; }, isMomentUnit),
        listText(
            "unidade de Fck", [](FormState& f) -> std::string& { return f.Combo6; }, isStressUnit),
        listText(
            "aço", [](FormState& f) -> std::string& { return f.Combo1; }, isSteelClass),
        listText(
            "unidade de Es", [](FormState& f) -> std::string& { return f.Combo7; }, isStressUnit),
        flag(
            "estribo \"Pré-def.\"", [](FormState& f) -> bool& { return f.Option3.value; },
            [](FormState& f, bool v) { f.setOption3(v); }),
        state(
            "\"Mesmo tipo de aço\"", [](FormState& f) -> int& { return f.Check5.value; },
            [](FormState& f, int v) { f.setCheck5(v); }),
        flag(
            "estribo \"Mais econômico\"", [](FormState& f) -> bool& { return f.Option5.value; },
            [](FormState& f, bool v) { f.setOption5(v); }),
        flag(
            "estribo \"Definir manualmente\"",
            [](FormState& f) -> bool& { return f.Option6.value; },
            [](FormState& f, bool v) { f.setOption6(v); }),
        listText(
            "estribo pré-definido", [](FormState& f) -> std::string& { return f.Combo3; },
            isStirrup),
        flag(
            "ganchos de 45°", [](FormState& f) -> bool& { return f.Option7[0].value; },
            [](FormState& f, bool v) { f.setOption7(0, v); }),
        flag(
            "ganchos de 90°", [](FormState& f) -> bool& { return f.Option7[1].value; },
            [](FormState& f, bool v) { f.setOption7(1, v); }),
        listText(
            "classe de agressividade ambiental",
            [](FormState& f) -> std::string& { return f.Combo2; }, isExposureClass),
        flag(
            "dc = 10mm", [](FormState& f) -> bool& { return f.Option1.value; },
            [](FormState& f, bool v) { f.setOption1(v); }),
        flag(
            "dc = 5mm", [](FormState& f) -> bool& { return f.Option2.value; },
            [](FormState& f, bool v) { f.setOption2(v); }),
        text("diâmetro máximo do agregado graúdo",
             [](FormState& f) -> std::string& { return f.otherValues.Text2.text; }),
        text("precisão", [](FormState& f) -> std::string& { return f.otherValues.Text1.text; }),
        text("escala", [](FormState& f) -> std::string& { return f.Text6.text; }),
        flag("escala editável", [](FormState& f) -> bool& { return f.Text6.enabled; }),
        state(
            "escala automática", [](FormState& f) -> int& { return f.Check2.value; },
            [](FormState& f, int v) { f.setCheck2(v); }),
        listText(
            "diâmetro máximo dos estribos",
            [](FormState& f) -> std::string& { return f.otherValues.Combo1; }, isStirrup),
        listText(
            "diâmetro máximo das barras longitudinais",
            [](FormState& f) -> std::string& { return f.otherValues.Combo3; }, isLargestBar),
    };
    return layout;
}
