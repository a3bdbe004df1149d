#pragma once
// The controls model names its members after what they hold; the window knows
// its controls by their control names. This table is the one place that ties
// the two: the object name and the accessible description of each widget, the
// key of a result box in the batch output ("boxes") and the name a window test
// looks a control up by. The model and the rules never use these names.
#include "model/DPrimeEstimate.h"
#include "model/FormState.h"

#include <array>
#include <string>
#include <string_view>
#include <variant>

using ControlMember =
    std::variant<TextBox FormState::*, std::string FormState::*, CheckBox FormState::*,
                 OptionButton FormState::*, bool FormState::*, long FormState::*,
                 std::array<bool, 8> FormState::*, TextBox OtherValuesForm::*,
                 std::string OtherValuesForm::*, std::string DPrimeForm::*>;

struct ControlName {
    ControlMember member;
    const char* name; // "Text17", "Option7(0)", "Text7(i)" for the array 0..7
};

// Main window ("Ortelan Zureva"), "Outros valores", "Estimativa de d'".
inline constexpr ControlName kControlNames[] = {
    // Dimensões
    {&FormState::length, "Text23"},
    {&FormState::base, "Text1"},
    {&FormState::height, "Text2"},
    {&FormState::baseStep, "Text31"},
    {&FormState::heightStep, "Text32"},
    // Arranjo
    {&FormState::barsAlongBase, "Text4"},
    {&FormState::barsAlongHeight, "Text5"},
    {&FormState::dPrime, "Text3"},
    {&FormState::estimateDPrimeEnabled, "Command17"},
    {&FormState::automaticDPrime, "Check1"},
    {&FormState::searchModeFlag, "Check3"},
    // Esforços e Resistências
    {&FormState::nd, "Text16"},
    {&FormState::md, "Text17"},
    {&FormState::fck, "Text18"},
    {&FormState::es, "Text20"},
    {&FormState::gammaC, "Text21"},
    {&FormState::gammaS, "Text22"},
    {&FormState::forceUnit, "Combo4"},
    {&FormState::momentUnit, "Combo5"},
    {&FormState::fckUnit, "Combo6"},
    {&FormState::steelClass, "Combo1"},
    {&FormState::esUnit, "Combo7"},
    // Estribos
    {&FormState::stirrupPreset, "Option3"},
    {&FormState::stirrupCheapest, "Option5"},
    {&FormState::stirrupManual, "Option6"},
    {&FormState::presetStirrupDiameter, "Combo3"},
    {&FormState::sameSteel, "Check5"},
    {&FormState::hook45, "Option7(0)"},
    {&FormState::hook90, "Option7(1)"},
    // Cobrimento
    {&FormState::exposureClass, "Combo2"},
    {&FormState::coverTolerance10mm, "Option1"},
    {&FormState::coverTolerance5mm, "Option2"},
    // Results
    {&FormState::resultSteelMinimum, "Text9"},
    {&FormState::resultSteelTheoretical, "Text10"},
    {&FormState::resultSteelEffective, "Text11"},
    {&FormState::resultSteelMinimumPerBar, "Text12"},
    {&FormState::resultSteelTheoreticalPerBar, "Text13"},
    {&FormState::resultSteelEffectivePerBar, "Text14"},
    {&FormState::resultSteelWeight, "Text19"},
    {&FormState::resultNominalCover, "Text25"},
    {&FormState::resultEffectiveCover, "Text26"},
    {&FormState::resultZone, "Text27"},
    {&FormState::resultBetaX, "Text28"},
    {&FormState::resultNeutralAxisDepth, "Text29"},
    {&FormState::status, "Text30"},
    {&FormState::statusBackColour, "Text30"},
    {&FormState::diameterHighlighted, "Text7(i)"},
    // Opções
    {&FormState::currentSolution, "Text8"},
    {&FormState::nextSolutionVisible, "Command9"},
    {&FormState::previousSolutionVisible, "Command10"},
    {&FormState::otherSolutionsVisible, "Command11"},
    // Drawing region
    {&FormState::scale, "Text6"},
    {&FormState::automaticScale, "Check2"},
    {&FormState::columnPictureVisible, "Image1"},
    // "Outros valores"
    {&OtherValuesForm::precision, "Text1"},
    {&OtherValuesForm::largestAggregate, "Text2"},
    {&OtherValuesForm::largestBar, "Combo3"},
    {&OtherValuesForm::largestStirrup, "Combo1"},
    // "Estimativa de d'"
    {&DPrimeForm::stirrup, "Combo1"},
    {&DPrimeForm::bar, "Combo2"},
    {&DPrimeForm::cover, "Text1"},
    {&DPrimeForm::estimate, "Text2"},
};

// The control name of a member; nullptr for a member the table lacks.
template <class Member> constexpr const char* controlName(Member member) {
    for (const ControlName& c : kControlNames)
        if (const Member* m = std::get_if<Member>(&c.member); m && *m == member) return c.name;
    return nullptr;
}
