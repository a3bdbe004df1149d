/*
 * Builds the table that ties each line of a values file to a control of FormState. Saving walks it
 * through the accessors, which return references into the form. Loading first checks all the lines
 * against their kind and list, then walks it again to store the texts and raise the clicks. The
 * position of an entry is therefore both its line in the file and its turn in the click order:
 * moving one makes existing files load into the wrong controls.
 */
#include "files/InputFileLines.h"

#include "model/Vocabulary.h"

namespace {
using TextOf = std::string& (*)(FormState&);
using FlagOf = bool& (*)(FormState&);
using StateOf = int& (*)(FormState&);
using InList = bool (*)(const std::string&);

// The four helpers fill InputLine by position, so their nullptr gaps must follow the order of its
// members. Here inList stays null, which lets lineFault accept whatever the line holds, an empty
// line or a non-number included.
constexpr InputLine text(const char* what, TextOf of) {
    return {InputLine::Kind::Text, what, of};
}
// The text must satisfy inList before a load touches the form; one unlisted text refuses the whole
// file. Saving writes the text without this test.
constexpr InputLine listText(const char* what, TextOf of, InList inList) {
    return {InputLine::Kind::Text, what, of, nullptr, nullptr, nullptr, nullptr, inList};
}
// Without a setter, readLine assigns the bool directly and no click behaviour runs, as for "escala
// editável". A control whose click changes other controls needs its setter here, or a load leaves
// those others as they were.
constexpr InputLine flag(const char* what, FlagOf of, void (*set)(FormState&, bool) = nullptr) {
    return {InputLine::Kind::Flag, what, nullptr, of, nullptr, set};
}
// The setter has no default because readLine calls setState without a null test. The value it gets
// is 0, 1 or 2: stateOf turns " 2 " into 2, and lineFault has already refused the rest.
constexpr InputLine state(const char* what, StateOf of, void (*set)(FormState&, int)) {
    return {InputLine::Kind::State, what, nullptr, nullptr, of, nullptr, set};
}

bool isSteelClass(const std::string& t) {
    return findSteelClass(t) != nullptr;
}
bool isExposureClass(const std::string& t) {
    return findExposureClass(t) != nullptr;
}
// Index 0 stands for no match here, so a label that the lookup places at 0 is refused on load. The
// same holds for isLargestBar.
bool isStirrup(const std::string& t) {
    return stirrupLabelIndex(t) != 0;
}
bool isLargestBar(const std::string& t) {
    return largestBarLabelIndex(t) != 0;
}
} // namespace

const std::array<InputLine, kInputFileLines>& inputFileLayout() {
    // Built at the first call and kept for the whole run, so the returned reference stays valid.
    // The array size catches an entry too many at compile time, but not one too few: the rest
    // would be filled with Text entries whose accessor is null, and writeLine calls that accessor
    // untested.
    static const std::array<InputLine, kInputFileLines> layout{
        text("Comprimento (cm)", [](FormState& f) -> std::string& { return f.length.text; }),
        text("Base (cm)", [](FormState& f) -> std::string& { return f.base.text; }),
        text("Altura (cm)", [](FormState& f) -> std::string& { return f.height.text; }),
        text("passo da base", [](FormState& f) -> std::string& { return f.baseStep.text; }),
        text("passo da altura", [](FormState& f) -> std::string& { return f.heightStep.text; }),
        text("nº de barras na base",
             [](FormState& f) -> std::string& { return f.barsAlongBase.text; }),
        text("nº de barras na altura",
             [](FormState& f) -> std::string& { return f.barsAlongHeight.text; }),
        text("d' (cm)", [](FormState& f) -> std::string& { return f.dPrime.text; }),
        flag("d' editável", [](FormState& f) -> bool& { return f.dPrime.enabled; }),
        flag("\"estimrar d'\" disponível",
             [](FormState& f) -> bool& { return f.estimateDPrimeEnabled; }),
        state(
            "d' automático", [](FormState& f) -> int& { return f.automaticDPrime.value; },
            [](FormState& f, int v) { f.setAutomaticDPrime(v); }),
        text("Nd", [](FormState& f) -> std::string& { return f.nd.text; }),
        text("Md", [](FormState& f) -> std::string& { return f.md.text; }),
        text("Fck", [](FormState& f) -> std::string& { return f.fck.text; }),
        text("Es", [](FormState& f) -> std::string& { return f.es.text; }),
        text("gama c", [](FormState& f) -> std::string& { return f.gammaC.text; }),
        text("gama s", [](FormState& f) -> std::string& { return f.gammaS.text; }),
        listText(
            "unidade de Nd", [](FormState& f) -> std::string& { return f.forceUnit; }, isForceUnit),
        listText(
            "unidade de Md", [](FormState& f) -> std::string& { return f.momentUnit; },
            isMomentUnit),
        listText(
            "unidade de Fck", [](FormState& f) -> std::string& { return f.fckUnit; }, isStressUnit),
        listText(
            "aço", [](FormState& f) -> std::string& { return f.steelClass; }, isSteelClass),
        listText(
            "unidade de Es", [](FormState& f) -> std::string& { return f.esUnit; }, isStressUnit),
        flag(
            "estribo \"Pré-def.\"", [](FormState& f) -> bool& { return f.stirrupPreset.value; },
            [](FormState& f, bool v) { f.setStirrupPreset(v); }),
        state(
            "\"Mesmo tipo de aço\"", [](FormState& f) -> int& { return f.sameSteel.value; },
            [](FormState& f, int v) { f.setSameSteel(v); }),
        flag(
            "estribo \"Mais econômico\"",
            [](FormState& f) -> bool& { return f.stirrupCheapest.value; },
            [](FormState& f, bool v) { f.setStirrupCheapest(v); }),
        flag(
            "estribo \"Definir manualmente\"",
            [](FormState& f) -> bool& { return f.stirrupManual.value; },
            [](FormState& f, bool v) { f.setStirrupManual(v); }),
        listText(
            "estribo pré-definido",
            [](FormState& f) -> std::string& { return f.presetStirrupDiameter; }, isStirrup),
        flag(
            "ganchos de 45°", [](FormState& f) -> bool& { return f.hook45.value; },
            [](FormState& f, bool v) { f.setHook45(v); }),
        flag(
            "ganchos de 90°", [](FormState& f) -> bool& { return f.hook90.value; },
            [](FormState& f, bool v) { f.setHook90(v); }),
        listText(
            "classe de agressividade ambiental",
            [](FormState& f) -> std::string& { return f.exposureClass; }, isExposureClass),
        flag(
            "dc = 10mm", [](FormState& f) -> bool& { return f.coverTolerance10mm.value; },
            [](FormState& f, bool v) { f.setCoverTolerance10mm(v); }),
        flag(
            "dc = 5mm", [](FormState& f) -> bool& { return f.coverTolerance5mm.value; },
            [](FormState& f, bool v) { f.setCoverTolerance5mm(v); }),
        text("diâmetro máximo do agregado graúdo",
             [](FormState& f) -> std::string& { return f.otherValues.largestAggregate.text; }),
        text("precisão", [](FormState& f) -> std::string& { return f.otherValues.precision.text; }),
        text("escala", [](FormState& f) -> std::string& { return f.scale.text; }),
        flag("escala editável", [](FormState& f) -> bool& { return f.scale.enabled; }),
        state(
            "escala automática", [](FormState& f) -> int& { return f.automaticScale.value; },
            [](FormState& f, int v) { f.setAutomaticScale(v); }),
        listText(
            "diâmetro máximo dos estribos",
            [](FormState& f) -> std::string& { return f.otherValues.largestStirrup; }, isStirrup),
        listText(
            "diâmetro máximo das barras longitudinais",
            [](FormState& f) -> std::string& { return f.otherValues.largestBar; }, isLargestBar),
    };
    return layout;
}
