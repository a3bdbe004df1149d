#include "fuzz/Invariants.h"

#include "detailing/Catalogue.h"
#include "files/InputFile.h"
#include "model/ControlNames.h"
#include "model/Flags.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <tuple>
#include <utility>
#include <vector>

namespace {
[[noreturn]] void broken(const std::string& what) {
    std::fprintf(stderr, "\n*** invariant broken: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

void require(bool holds, const std::string& what) {
    if (!holds) broken(what);
}

std::string show(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// The rules compare at four decimals, so that a value exactly at its limit
// passes whatever its binary form; the checks do the same.
double at4(double v) {
    return roundK(v, 4);
}

// A shown number written with either separator.
double shownNumber(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return readNumber(text);
}

void requireFiniteText(const std::string& where, const std::string& text) {
    require(!showsNonFinite(text), where + " shows \"" + text + "\"");
}

using Box = TextBox FormState::*;

const Box kResultBoxes[] = {
    &FormState::resultSteelMinimum,
    &FormState::resultSteelTheoretical,
    &FormState::resultSteelEffective,
    &FormState::resultSteelMinimumPerBar,
    &FormState::resultSteelTheoreticalPerBar,
    &FormState::resultSteelEffectivePerBar,
    &FormState::resultSteelWeight,
    &FormState::resultNominalCover,
    &FormState::resultEffectiveCover,
    &FormState::resultZone,
    &FormState::resultBetaX,
    &FormState::resultNeutralAxisDepth,
    &FormState::status,
    &FormState::currentSolution,
};

// Boxes the engineer types into; the run writes some of them (bar counts cut
// to the room, d' automatic, the automatic scale).
const Box kInputBoxes[] = {
    &FormState::length,
    &FormState::base,
    &FormState::height,
    &FormState::baseStep,
    &FormState::heightStep,
    &FormState::barsAlongBase,
    &FormState::barsAlongHeight,
    &FormState::dPrime,
    &FormState::nd,
    &FormState::md,
    &FormState::fck,
    &FormState::es,
    &FormState::gammaC,
    &FormState::gammaS,
    &FormState::scale,
};

void checkShownText(const RunContext& r, const FormState& loaded, const FuzzDialogs& ui) {
    const FormState& f = r.form;
    for (Box box : kResultBoxes) requireFiniteText(controlName(box), (f.*box).text);
    for (Box box : kInputBoxes)
        if ((f.*box).text != (loaded.*box).text) requireFiniteText(controlName(box), (f.*box).text);
    // A message may quote a name from the file (an unknown unit, steel,
    // class or stirrup), which may itself hold quotes: the quoted part is the
    // engineer's text, not a number.
    // A message may also name a load combination, in the engineer's words.
    std::vector<std::string> names{r.s.in.FirstCombinationName};
    for (const LoadCombination& c : r.s.in.MoreCombinations) names.push_back(c.Name);
    std::erase_if(names, [](const std::string& n) { return n.empty(); });
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    for (std::string t : ui.shown) {
        // The names first: one may hold a quote.
        for (const std::string& n : names)
            for (size_t at; (at = t.find(n)) != std::string::npos;) t.replace(at, n.size(), "\x01");
        const size_t open = t.find('"'), close = t.rfind('"');
        if (open != std::string::npos && close > open) t.erase(open, close - open + 1);
        requireFiniteText("a dialog", t);
    }
    for (const auto& l : r.s.drw.sketch.labels)
        if (l.visible) requireFiniteText("a sketch label", l.caption);
    requireFiniteText("the sketch scale", r.s.drw.sketch.scaleText);
    for (const auto& row : f.alternatives.rows)
        for (const std::string* cell : {&row.weight, &row.nX, &row.nY, &row.stirrup, &row.bar})
            requireFiniteText("the alternatives table", *cell);
}

void checkOkFinite(const DesignState& s) {
    const auto& d = s.det;
    const std::pair<const char*, double> values[] = {
        {"DPrime", s.in.DPrime},
        {"Nu", s.der.Nu},
        {"Mu", s.der.Mu},
        {"GammaN", s.der.GammaN},
        {"BetaX", s.an.BetaX},
        {"Rho", s.res.Rho},
        {"AsTheoretical", s.res.AsTheoretical},
        {"AsPerBar", s.res.AsPerBar},
        {"AsEffective", s.res.AsEffective},
        {"AsMin", d.AsMin},
        {"AsMax", d.AsMax},
        {"BarDiameter", d.BarDiameter},
        {"BarArea", d.BarArea},
        {"NominalCover", d.NominalCover},
        {"EffectiveCover", d.EffectiveCover},
        {"StirrupDiameter", d.StirrupDiameter},
        {"StirrupSpacing", d.StirrupSpacing},
        {"StirrupCount", d.StirrupCount},
        {"StirrupLength", d.StirrupLength},
        {"SteelWeight", d.SteelWeight},
    };
    for (const auto& [name, v] : values)
        require(std::isfinite(v), std::string("\"Ok\" with ") + name + " = " + show(v));
}

// Every rule of the standard the run applies, on the final state of an "Ok"
// run, from the inputs and the detailing chosen.
void checkOkRules(const RunContext& r) {
    const DesignState& s = r.s;
    const auto& in = s.in;
    const auto& d = s.det;
    const auto& res = s.res;
    const double phi = d.BarDiameter;
    require(s.run.ErrorFlag == Flag::No,
            "\"Ok\" with ErrorFlag " + std::to_string(static_cast<int>(s.run.ErrorFlag)));
    require(s.run.InputErrorFlag != Flag::Yes, "\"Ok\" after an input error");

    // d' inside the section.
    const double smaller = std::min(in.Base, in.Height);
    require(in.DPrime > 0 && in.DPrime < smaller / 2, "\"Ok\" with d' = " + show(in.DPrime));
    require(d.SmallerDimension == smaller, "smaller side " + show(d.SmallerDimension));

    // The steel found by the analysis is there, within the minimum and the
    // maximum (17.3.4.3.2), in bars of the catalogue up to the user's largest.
    require(d.BarArea > 0 && phi > 0, "\"Ok\" without a bar");
    require(phi <= d.CatalogDiameter[largestBarIndex(d)], "bar above the largest allowed");
    require(d.BarArea >= res.AsPerBar,
            "bar of " + show(d.BarArea) + " cm2 for " + show(res.AsPerBar) + " cm2 per bar");
    require(res.AsEffective == s.lay.TotalBars * d.BarArea, "effective steel is not the bars'");
    require(at4(res.AsEffective) >= at4(d.AsMin),
            "steel " + show(res.AsEffective) + " under the minimum " + show(d.AsMin));
    require(at4(res.AsEffective) <= at4(d.AsMax),
            "steel " + show(res.AsEffective) + " over the maximum " + show(d.AsMax));
    require(d.AsMin >= 0.004 * s.der.Ac * (1 - 1e-12), "minimum under 0.4 % of the section");

    // Bar not thicker than 1/8 of the smaller side (18.4.2.1).
    require(!(phi > smaller / 8), "bar " + show(phi) + " cm over 1/8 of " + show(smaller));

    // Bar spacing (18.4.2.2): clear gap of four bars or 2.4 aggregates, axis
    // spacing of at most twice the smaller side and 40 cm.
    const double minGap = std::max(4 * phi, 2 * (1.2 * in.MaxAggregate));
    const double maxAxis = std::min(2 * smaller, 40.0);
    const std::pair<double, double> faces[] = {{in.Base, in.BarsOnBase},
                                               {in.Height, double(in.BarsOnHeight)}};
    for (const auto& [side, bars] : faces) {
        require(bars >= 2, "fewer than two bars on a face");
        const double axis = (side - 2 * in.DPrime) / (bars - 1);
        require(at4(axis - phi) >= at4(minGap),
                "clear gap " + show(axis - phi) + " cm under " + show(minGap));
        require(at4(axis) <= at4(maxAxis),
                "axis spacing " + show(axis) + " cm over " + show(maxAxis));
    }

    // Stirrups (18.4.3): at least 5 mm and a quarter of the bar, unless
    // stirrups and bars are the same steel (the box ticked, or a thinner
    // stirrup taken in "Escolha dos estribos") and then closer; spaced at most
    // 20 cm, the smaller side and 12 (CA-50) or 24 (CA-25) bar diameters.
    const double st = d.StirrupDiameter;
    const double spacing = d.StirrupSpacing;
    require(st > 0, "\"Ok\" without a stirrup");
    require(spacing > 0 && d.StirrupCount >= 1, "stirrups spaced " + show(spacing));
    require(spacing <= 20 && spacing <= smaller, "stirrups spaced " + show(spacing) + " cm");
    const std::string& steel = r.form.steelClass;
    if (steel == "Aço CA-50A" || steel == "Aço CA-50B")
        require(spacing <= 12 * phi, "stirrups spaced over 12 bar diameters");
    if (steel == "Aço CA-25A" || steel == "Aço CA-25B")
        require(spacing <= 24 * phi, "stirrups spaced over 24 bar diameters");
    const double minStirrup = std::max(0.5, phi / 4);
    if (st < minStirrup) {
        require(r.form.sameSteel.value == 1 || r.form.stirrupManual.value,
                "stirrup of " + show(st) + " cm for a bar of " + show(phi) +
                    " cm, not the same steel");
        const double fyk_MPa = double(s.der.Fyk) / 10;
        if (fyk_MPa > 0) {
            const double closer = std::floor(9000 * (10 * st) * (10 * st) / (10 * phi) / fyk_MPa);
            require(spacing <= closer,
                    "thin stirrups spaced " + show(spacing) + " cm, over " + show(closer));
        }
    }

    // Cover (7.4.7): the nominal cover kept, the bars covered by at least
    // their diameter, the coarse aggregate not above 1.2 times the cover.
    require(at4(d.NominalCover) <= at4(d.EffectiveCover),
            "effective cover " + show(d.EffectiveCover) + " under " + show(d.NominalCover));
    require(at4(d.EffectiveCover + st) >= at4(phi), "bars covered by less than their diameter");
    require(!(at4(in.MaxAggregate) > at4(1.2 * d.NominalCover)),
            "aggregate " + show(in.MaxAggregate) + " cm over 1.2 x cover " + show(d.NominalCover));
    require(std::abs(d.EffectiveCover - (in.DPrime - st - phi / 2)) < 1e-9,
            "effective cover is not d' less the stirrup and half the bar");

    require(d.SteelWeight > 0, "\"Ok\" with a steel weight of " + show(d.SteelWeight));
}
} // namespace

bool showsNonFinite(const std::string& text) {
    std::string word;
    auto isWord = [&] { return word == "inf" || word == "infinity" || word == "nan"; };
    for (char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            word += char(c | 0x20);
            continue;
        }
        if (isWord()) return true;
        word.clear();
    }
    return isWord();
}

void checkRejectedLoad(const FormState& before, const FormState& after, const std::string& why) {
    require(!why.empty(), "a refused file without a reason");
    require(inputFileLines(before) == inputFileLines(after), "a refused file changed the controls");
}

void checkReloadKeepsControls(const FormState& loaded, const FileResult& result,
                              const FormState& reloaded) {
    require(result.ok, "a saved file was refused: " + result.message);
    // The five bytes Windows-1252 leaves undefined load as U+FFFD and are
    // saved as "?", the one character that cannot come back.
    std::string expected = inputFileLines(loaded);
    const std::string replacement = "\xEF\xBF\xBD";
    for (size_t at; (at = expected.find(replacement)) != std::string::npos;)
        expected.replace(at, replacement.size(), "?");
    require(expected == inputFileLines(reloaded),
            "saving and loading again changed the controls:\n" + expected + "----\n" +
                inputFileLines(reloaded));
}

void checkRun(const RunContext& r, const FormState& loaded, const FuzzDialogs& ui) {
    checkShownText(r, loaded, ui);
    const std::string& status = r.form.status.text;
    require(status == "Ok" || status == "erro", "the run ended with the status \"" + status + "\"");
    if (status != "Ok") return;
    checkOkFinite(r.s);
    checkOkRules(r);
}

void checkSearch(const RunContext& r, const SearchSummary& summary, long long announced,
                 CoverAnswer cover) {
    require(!summary.cancelled, "a search nobody cancelled was cancelled");
    require(summary.candidates == 0 || summary.candidates == announced,
            std::to_string(summary.candidates) + " calculation runs, " + std::to_string(announced) +
                " announced");
    const auto& sr = r.s.srch;
    const auto& sorted = sr.SortedSolutions;
    const auto& table = r.form.alternatives;
    require(sr.SolutionCount >= 0 && sr.SolutionCount <= kAlternativeRows,
            "solution count " + std::to_string(sr.SolutionCount));
    if (sr.Solutions.empty()) return;
    require(size_t(sr.SolutionCount) == sorted.size(), "table and sorted list differ in length");
    require(sorted.size() == std::min<size_t>(sr.Solutions.size(), kAlternativeRows),
            "the table does not keep the lightest 40");

    // Sorted by weight; equal weights in the order of the enumeration
    // (height bars, base bars, stirrup).
    auto order = [](const Solution& s) {
        return std::make_tuple(s.BarsOnHeight, s.BarsOnBase, s.StirrupCatalogIndex);
    };
    for (size_t i = 0; i < sorted.size(); ++i) {
        require(std::isfinite(sorted[i].Weight) && sorted[i].Weight > 0,
                "an admissible arrangement weighs " + show(sorted[i].Weight));
        if (i == 0) continue;
        require(sorted[i - 1].Weight <= sorted[i].Weight, "the list is not sorted by weight");
        if (sorted[i - 1].Weight == sorted[i].Weight)
            require(order(sorted[i - 1]) < order(sorted[i]), "equal weights out of order");
    }
    // Nothing left out is lighter than the heaviest kept.
    for (const Solution& s : sr.Solutions)
        require(!(s.Weight < sorted.back().Weight) || std::find_if(sorted.begin(), sorted.end(),
                                                                   [&](const Solution& k) {
                                                                       return order(k) == order(s);
                                                                   }) != sorted.end(),
                "a lighter arrangement was left out of the table");

    for (int i = 0; i < kAlternativeRows; ++i) {
        const AlternativeRow& row = table.rows[size_t(i)];
        require(row.radioVisible == (i < sr.SolutionCount), "table row " + std::to_string(i + 1));
        if (i >= sr.SolutionCount) continue;
        const Solution& s = sorted[size_t(i)];
        require(shownNumber(row.nX) == s.BarsOnBase && shownNumber(row.nY) == s.BarsOnHeight,
                "table row " + std::to_string(i + 1) + " shows other bar counts");
        if (i > 0)
            require(shownNumber(table.rows[size_t(i - 1)].weight) <= shownNumber(row.weight),
                    "the table's weights are not sorted");
    }
    // The lightest is the one in the window, and the calculation agrees with
    // the search that it is admissible.
    require(readNumber(r.form.barsAlongBase.text) == sorted[0].BarsOnBase &&
                readNumber(r.form.barsAlongHeight.text) == sorted[0].BarsOnHeight,
            "the window does not show the lightest arrangement");
    if (cover == CoverAnswer::Fix)
        require(r.form.status.text == "Ok",
                "the lightest admissible arrangement ends in \"" + r.form.status.text + "\"");
}
