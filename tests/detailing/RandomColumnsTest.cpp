// Random columns through the whole run: a run that ends in "Ok" must meet
// every detailing rule it checked, and the weight the search stores for an
// arrangement must be the weight of that arrangement calculated.
#include "DetailingFixture.h"
#include "detailing/StirrupChoice.h"
#include "detailing/StirrupDialog.h"
#include "detailing/StirrupLimits.h"
#include "run/OtherValues.h"
#include "search/Candidates.h"
#include "search/SolutionStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {
// Both lists are indexed by draws whose bounds are written out in randomColumn, 0 to 5 here and 0
// to 3 for the classes. A change in length needs the matching change there.
const char* const kSteels[] = {"Aço CA-25A", "Aço CA-25B", "Aço CA-50A",
                               "Aço CA-50B", "Aço CA-60A", "Aço CA-60B"};
const char* const kClasses[] = {"I", "II", "III", "IV"};

// A seeded source of draws, so a failing column number can be reproduced. Each draw advances the
// generator: adding, removing or moving one changes the columns that follow. The standard fixes
// the sequence of mt19937 but not that of the distributions, so another standard library may give
// other columns.
struct Dice {
    std::mt19937 g;
    explicit Dice(unsigned seed) : g(seed) {}
    // Both ends are included, unlike real(), which leaves out hi.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); }
    double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(g); }
    // Rounds to two decimals before writing, so 2.3456 enters the run as 2.35 and the run reads
    // just what the control shows.
    std::string text(double v) { return formatGeneral(std::round(v * 100) / 100, kPoint); }
};

// Fills the controls, not the design state, so the values pass through the reading of the inputs
// as a user's would. Many combinations break a rule; the tests sort those out afterwards.
void randomColumn(ColumnRun& w, Dice& d) {
    auto& f = w.f;
    f.base.text = d.text(d.pick(12, 60));
    f.height.text = d.text(d.pick(12, 100));
    f.length.text = d.text(d.pick(100, 600));
    f.barsAlongBase.text = d.text(d.pick(2, 6));
    f.barsAlongHeight.text = d.text(d.pick(2, 10));
    // A third of light columns, where the minimum steel decides the bar.
    const double scale = d.pick(0, 2) == 0 ? 0.05 : 1;
    // On a light column the factor 0.05 cuts the ranges to 150 for the force and 3000 for the
    // moment.
    f.nd.text = d.text(scale * d.real(0, 3000));
    f.md.text = d.text(scale * d.real(0, 60000));
    f.fck.text = d.text(d.pick(20, 50));
    f.steelClass = kSteels[d.pick(0, 5)];
    f.exposureClass = kClasses[d.pick(0, 3)];
    if (d.pick(0, 1)) f.setCoverTolerance5mm(true);
    if (d.pick(0, 1))
        f.setHook90(true);
    else
        f.setHook45(true);
    switch (d.pick(0, 2)) {
    case 0:
        f.setStirrupPreset(true);
        break;
    case 1:
        f.setStirrupCheapest(true);
        break;
    default:
        f.setStirrupManual(true);
        break;
    }
    f.presetStirrupDiameter = kStirrupLabels[d.pick(0, 3)];
    // The manual option takes no draw here, so the number of draws differs from column to column.
    if (!f.stirrupManual.value) f.setSameSteel(d.pick(0, 1));
    f.setAutomaticDPrime(d.pick(0, 1));
    // Drawn even when d' is automatic.
    f.dPrime.text = d.text(d.real(2, 6));
    f.otherValues.largestAggregate.text = d.text(d.real(0.5, 4.5));
    f.otherValues.largestBar = kLargestBarLabels[d.pick(0, 7)];
    f.otherValues.largestStirrup = kStirrupLabels[d.pick(0, 3)];
    // Answers queued for the stirrup dialog, from -1 for nothing selected to 4 for the least
    // steel. Braced initialisers are evaluated from left to right, which keeps the draws in order.
    w.ui.stirrupAnswers = {d.pick(-1, 4), d.pick(-1, 4)};
}

// Four decimals hide the last binary digits, so that a value exactly on its limit does not fail
// the comparison.
double r4(double x) {
    return roundK(x, 4);
}
} // namespace

TEST(RandomColumns, OkMeansEveryRuleHolds) {
    Dice dice(20261218);
    int ok = 0;
    for (int i = 0; i < 1500; ++i) {
        ColumnRun w;
        randomColumn(w, dice);
        runCalculation(w.r);
        // Holds for runs that do not end in Ok too: the repeated passes must come to an end.
        ASSERT_LE(w.s.run.passes, 5) << i;
        if (w.f.status.text != "Ok") continue;
        ++ok;
        const auto& d = w.s.det;
        const auto& in = w.s.in;
        SCOPED_TRACE(i);
        // The cover of the bars in place, not the field of an earlier bar.
        const double cover_cm = in.DPrime - d.StirrupDiameter - d.BarDiameter / 2;
        // Recomputed from d', since a later pass may have changed the bar: with d' 4.125, a 0.5
        // stirrup and a 1.25 bar it is 3.
        EXPECT_DOUBLE_EQ(d.EffectiveCover, cover_cm);
        EXPECT_GE(r4(cover_cm), r4(d.NominalCover));
        // Cover plus stirrup is the concrete and steel outside the bar itself, which must be at
        // least one bar diameter.
        EXPECT_GE(r4(cover_cm + d.StirrupDiameter), r4(d.BarDiameter));
        EXPECT_LE(r4(in.MaxAggregate), r4(1.2 * d.NominalCover));
        EXPECT_LE(d.BarDiameter, d.SmallerDimension / 8);
        EXPECT_GE(r4(w.s.res.AsEffective), r4(d.AsMin));
        EXPECT_LE(r4(w.s.res.AsEffective), r4(d.AsMax));
        EXPECT_GE(d.FreeSpacingBase, d.MinFreeSpacing);
        EXPECT_GE(d.FreeSpacingHeight, d.MinFreeSpacing);
        EXPECT_LE(d.AxisSpacingBase, d.MaxAxisSpacing);
        EXPECT_LE(d.AxisSpacingHeight, d.MaxAxisSpacing);
        EXPECT_GE(d.StirrupSpacing, 1);
        EXPECT_LE(d.StirrupSpacing, plainStirrupSpacing(w.ready().s));
        // A stirrup under a quarter of the bar only at its same-steel spacing.
        if (d.StirrupDiameter < minStirrupDiameter(d.BarDiameter)) {
            // Finds the catalogue index from 1 by exact equality. The loop has no bound and ends
            // only when the diameter in place is one of the catalogue's.
            int k = 1;
            while (d.CatalogDiameter[k] != d.StirrupDiameter) ++k;
            EXPECT_LE(d.StirrupSpacing, sameSteelSpacing(w.ready().s, k, 20, SpacingCap::None));
        }
        // Needed beside the next check, since infinity is greater than zero as well.
        EXPECT_TRUE(std::isfinite(d.SteelWeight));
        EXPECT_GT(d.SteelWeight, 0);
        // And the bars hold every design point.
        EXPECT_TRUE(w.s.verdict.checked);
        EXPECT_TRUE(w.s.verdict.resists);
    }
    EXPECT_GT(ok, 100); // the sample reaches the rules
}

// Runs a column once to fill the state, evaluates one random arrangement as a search candidate,
// then enters that arrangement in the controls and calculates it. Both ways must give the same bar
// and weight.
TEST(RandomColumns, SearchWeightIsTheCalculatedWeight) {
    Dice dice(7);
    int compared = 0;
    for (int i = 0; i < 300; ++i) {
        ColumnRun w;
        randomColumn(w, dice);
        w.f.setAutomaticDPrime(1); // the search keeps d' automatic here
        if (w.f.stirrupManual.value) w.f.setStirrupCheapest(true);
        // Drawn for all columns, because randomColumn skips it for manual ones.
        w.f.setSameSteel(dice.pick(0, 1));
        runCalculation(w.r);
        // An empty status or a wall leaves nothing to start a candidate from.
        if (w.f.status.text.empty() || w.s.run.ErrorFlag == Flag::Wall) continue;
        const int k = dice.pick(1, static_cast<int>(w.s.det.MaxStirrupIndex));
        w.s.in.BarsOnBase = dice.pick(2, w.s.in.MaxBarsOnBase);
        w.s.in.BarsOnHeight =
            static_cast<int16_t>(dice.pick(2, static_cast<int>(w.s.in.MaxBarsOnHeight)));
        // Index, diameter and mass must name the same catalogue entry, as the candidate uses the
        // stirrup already in place.
        w.s.srch.SearchStirrupIndex = k;
        w.s.det.StirrupDiameter = w.s.det.CatalogDiameter[k];
        w.s.det.StirrupMass = w.s.det.CatalogMass[k];
        w.f.setSearchModeFlag(1);
        // Drops the dialogs of the first run, so what is left must come from the candidate.
        w.ui.calls.clear();
        evaluateCandidate(w.ready());
        EXPECT_TRUE(w.ui.calls.empty()) << (w.ui.calls.empty() ? "" : w.ui.calls[0].text);
        if (w.s.srch.Solutions.empty()) continue;
        // A copy, so that it survives whatever the second run does to the list.
        const Solution stored = w.s.srch.Solutions.back();
        w.f.setSearchModeFlag(0);
        w.f.barsAlongBase.text = formatGeneral(stored.BarsOnBase, kPoint);
        w.f.barsAlongHeight.text = formatGeneral(stored.BarsOnHeight, kPoint);
        // The labels count from 0 and the catalogue from 1: index 1 is label 0.
        w.f.presetStirrupDiameter = kStirrupLabels[k - 1];
        w.f.setStirrupPreset(true);
        runCalculation(w.r);
        ++compared;
        SCOPED_TRACE(i);
        EXPECT_NEAR(w.s.det.SteelWeight, stored.Weight, 1e-9);
        EXPECT_DOUBLE_EQ(w.s.det.BarDiameter, stored.BarDiameter);
    }
    // Skipped columns do not fail, so this guards against a loop that compares hardly anything.
    EXPECT_GT(compared, 30);
}
