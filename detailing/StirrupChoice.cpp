#include "detailing/StirrupChoice.h"

#include "detailing/Catalogue.h"
#include "detailing/StirrupDialog.h"
#include "detailing/StirrupLimits.h"

namespace {

void useStirrup(DetailingState& d, double diameter, double mass, double spacing) {
    d.StirrupDiameter = diameter;
    d.StirrupMass = mass;
    d.StirrupSpacing = spacing;
}

// Catalogue stirrup k at its spacing for the current bar: closer when it is
// thinner than the normative one (same-steel rule).
void useChosen(DetailingState& d, int k, double s) {
    d.ChosenStirrupDiameter = d.CatalogDiameter[k];
    d.ChosenStirrupMass = d.CatalogMass[k];
    d.ChosenStirrupSpacing = k < d.StirrupIndex ? d.SameSteelSpacing[k] : s;
    useStirrup(d, d.ChosenStirrupDiameter, d.ChosenStirrupMass, d.ChosenStirrupSpacing);
}

void presetStirrup(DesignState& st, double s, Telling& t) {
    auto& d = st.det;
    if (d.PresetStirrupDiameter >= d.StirrupDiameter) {
        useStirrup(d, d.PresetStirrupDiameter, d.PresetStirrupMass, s);
    } else if (!st.in.choices.SameSteel) {
        // A notice, not a broken rule: the normative stirrup is used instead;
        // its item line is the short one.
        t.notice("O estribo pré-definido possue diâmetro inferior ao permitido pela "
                 "norma. Será usado o valor mínimo permitido que é de " +
                     t.number(10 * d.StirrupDiameter) + "mm.",
                 "Item " + std::string(draftItem(Rule::StirrupDiameter)));
    } else {
        const int k = d.PresetStirrupIndex;
        useStirrup(d, d.PresetStirrupDiameter, d.PresetStirrupMass,
                   k >= 1 && k <= 3 ? d.SameSteelSpacing[k] : s);
    }
}

void manualStirrup(DetailingState& d, double s, DetailingQuestions& ask, NumberStyle num) {
    if (d.StirrupIndex == 1) {
        // Nothing thinner exists: no question, and nothing to reuse later.
        useChosen(d, 1, s);
        return;
    }
    int k = d.ChosenStirrupIndex;
    if (k < 1 || k > kLastStirrupIndex) {
        const int selected = ask.askStirrup(stirrupDialog::question(d, s, num));
        k = stirrupDialog::acceptChoice(d, selected, s);
        d.ChosenStirrupIndex = static_cast<int16_t>(k);
    }
    useChosen(d, k, s);
}

// The user's largest stirrup is too thin for these bars: the thinnest one
// that meets the rule is used and the run ends in "erro".
void checkLargestStirrup(const DetailingState& d, Telling& t) {
    const int largest = largestStirrupIndex(d);
    if (d.StirrupIndex <= largest || !(d.StirrupDiameter > d.CatalogDiameter[largest])) return;
    t.brokenRule(itemLine(draftItem(Rule::LargestStirrup)), [&] {
        return "Diâmetro dos estribos deve ser superior à maior bitola de estribo definida pelo "
               "usuário. No caso as barras de " +
               t.number(10 * d.BarDiameter) + "mm exigem estribos de " +
               t.number(10 * d.CatalogDiameter[d.StirrupIndex]) + "mm.";
    });
}

void stirrupRule(DesignState& st, DetailingQuestions& ask, Telling& t) {
    auto& d = st.det;
    const Choices& c = st.in.choices;
    // A preset label outside the list keeps the previous preset stirrup.
    if (c.Stirrups == StirrupMode::Preset && c.PresetStirrupIndex > 0) {
        const int p = c.PresetStirrupIndex;
        d.PresetStirrupDiameter = d.CatalogDiameter[p];
        d.PresetStirrupMass = d.CatalogMass[p];
        d.PresetStirrupIndex = static_cast<int16_t>(p);
    }
    d.MinStirrupDiameter = minStirrupDiameter(d.BarDiameter);
    d.StirrupIndex = static_cast<int16_t>(normativeStirrupIndex(d));
    const double s = plainStirrupSpacing(st);
    useStirrup(d, d.CatalogDiameter[d.StirrupIndex], d.CatalogMass[d.StirrupIndex], s);
    for (int k = 1; k <= 3; ++k)
        d.SameSteelSpacing[k] = sameSteelSpacing(st, k, s, SpacingCap::AtPlainSpacing);
    d.ChosenStirrupSpacing = s;

    if (c.Stirrups == StirrupMode::Manual)
        manualStirrup(d, s, ask, t.num);
    else if (c.Stirrups == StirrupMode::Preset)
        presetStirrup(st, s, t);
    else if (c.Stirrups == StirrupMode::LeastSteel && c.SameSteel)
        useChosen(d, leastSteelStirrup(d, s), s);
    // Otherwise the normative stirrup at s ("Mais econômico" without the
    // same-steel rule, or no option selected at all).
    checkLargestStirrup(d, t);
    recordStirrupVerdicts(st, s);
}
} // namespace

void chooseStirrups(DesignState& s, PassKind pass, DetailingQuestions& ask, Telling& t) {
    if (pass == PassKind::First) s.det.ChosenStirrupIndex = 0;
    stirrupRule(s, ask, t);
}

void stirrupsForNewBar(DesignState& s, DetailingQuestions& ask, Telling& t) {
    stirrupRule(s, ask, t);
}
