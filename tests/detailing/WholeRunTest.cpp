/*
 * Runs whole column calculations through the fixture's window controls and compares the state, the
 * displayed texts and the dialogs that opened with expected figures. The tests set inputs and call
 * runCalculation, which reads the window into the shared state and writes results back to the
 * boxes. Dialog answers can be scripted, and the pass count shows how often the detailing was
 * repeated. The later tests also drive the search over bar and stirrup arrangements; that works on
 * the state, so a calculation has to fill it first.
 */
#include "DetailingFixture.h"
#include "search/Candidates.h"
#include "search/SolutionStore.h"

#include <gtest/gtest.h>

#include <vector>

// The window as it starts, no default file, d' automatic: three passes.
TEST(WholeRun, InitialControlStates) {
    ColumnRun w;
    runCalculation(w.r);
    const auto& s = w.s;
    const auto& d = s.det;
    EXPECT_TRUE(w.ui.calls.empty());
    EXPECT_EQ(w.f.status.text, "Ok");
    EXPECT_EQ(w.f.statusBackColour, kWhite);
    EXPECT_EQ(s.run.passes, 3);
    EXPECT_EQ(s.res.Zone, "C");
    EXPECT_NEAR(s.an.BetaX, 0.459, 0.0005);
    EXPECT_NEAR(s.res.AsTheoretical, 6.57, 0.005);
    EXPECT_EQ(s.lay.TotalBars, 8);
    EXPECT_DOUBLE_EQ(d.BarDiameter, 1.25);
    // Eight 12.5 mm bars of 1.25 cm² each give 10 cm². The per-bar boxes below divide by the same
    // eight, as in 6.57 / 8 = 0.82.
    EXPECT_DOUBLE_EQ(s.res.AsEffective, 10);
    EXPECT_DOUBLE_EQ(d.AsMin, 4);
    EXPECT_DOUBLE_EQ(d.StirrupDiameter, 0.5);
    // Twelve bar diameters: 12 x 1.25 = 15 cm. Over 300 cm that makes 1 + 300 / 15 = 21 stirrups.
    EXPECT_DOUBLE_EQ(d.StirrupSpacing, 15);
    EXPECT_DOUBLE_EQ(d.StirrupCount, 21);
    EXPECT_DOUBLE_EQ(d.StirrupLength, 130);
    EXPECT_DOUBLE_EQ(d.StirrupHookLength, 14);
    EXPECT_EQ(d.ColumnTieCount, 0);
    EXPECT_EQ(d.RowTieCount, 2.0f);
    EXPECT_DOUBLE_EQ(d.RowTieLength, 50);
    // 24 kg of bars plus 21 sets of 1.8 m (130 cm of stirrup, 50 cm of ties) at 0.16 kg/m: 24 +
    // 6.048.
    EXPECT_NEAR(d.SteelWeight, 30.048, 1e-9);
    EXPECT_DOUBLE_EQ(d.NominalCover, 3);
    EXPECT_DOUBLE_EQ(d.EffectiveCover, 3);
    // Cover, stirrup and half a bar: 3 + 0.5 + 1.25 / 2 = 4.125.
    EXPECT_DOUBLE_EQ(s.in.DPrime, 4.125);
    EXPECT_EQ(w.f.dPrime.text, "4.12500");

    const std::pair<const TextBox*, const char*> boxes[] = {
        {&w.f.resultSteelMinimum, "4,00"},
        {&w.f.resultSteelTheoretical, "6,57"},
        {&w.f.resultSteelEffective, "10,00"},
        {&w.f.resultSteelMinimumPerBar, "0,50"},
        {&w.f.resultSteelTheoreticalPerBar, "0,82"},
        {&w.f.resultSteelEffectivePerBar, "1,25"},
        {&w.f.resultSteelWeight, "30,05"},
        {&w.f.resultNominalCover, "3,00"},
        {&w.f.resultEffectiveCover, "3,00"},
        {&w.f.resultZone, "C"},
        {&w.f.resultBetaX, "0,459"},
        {&w.f.resultNeutralAxisDepth, "23,0"},
    };
    for (const auto& [box, text] : boxes) EXPECT_EQ(box->text, text);
    // Comparing the whole array also proves that no second diameter stays highlighted.
    const std::array<bool, 8> highlighted{false, true, false, false, false, false, false, false};
    EXPECT_EQ(w.f.diameterHighlighted, highlighted);
}

TEST(WholeRun, ResultBoxesWithThePointOfAnotherLocale) {
    ColumnRun w(Column().decimals(kPoint));
    runCalculation(w.r);
    EXPECT_EQ(w.f.resultSteelTheoretical.text, "6.57");
    EXPECT_EQ(w.f.resultSteelWeight.text, "30.05");
    EXPECT_EQ(w.f.resultBetaX.text, "0.459");
    EXPECT_EQ(w.f.resultNeutralAxisDepth.text, "23.0");
    EXPECT_EQ(w.f.dPrime.text, "4.12500"); // read back later: always a point
}

// With d' = 3 the 10 mm bars of pass 1 have 3 - 0.5 - 0.5 = 2 cm of cover, so d' becomes 4. The
// smaller lever arm then calls for 12.5 mm bars, whose cover of 4 - 0.5 - 0.625 = 2.875 cm is
// short again, and the second fix gives 4.125.
TEST(WholeRun, CoverQuestionsAnsweredFixGiveOneMorePassEach) {
    ColumnRun w;
    w.f.setAutomaticDPrime(0); // d' typed: 3
    runCalculation(w.r);
    ASSERT_EQ(w.ui.count("Cobrimento"), 2);
    EXPECT_EQ(w.ui.calls[0].item, "Item 7.4.7 ");
    EXPECT_EQ(w.ui.calls[1].item, "Item 7.4.7 ");
    EXPECT_EQ(w.s.run.passes, 3);
    EXPECT_EQ(w.f.status.text, "Ok");
    EXPECT_EQ(w.f.dPrime.text, "4.12500");
}

TEST(WholeRun, CoverQuestionIgnoredEndsInErro) {
    ColumnRun w;
    w.f.setAutomaticDPrime(0);
    // Ignoring the question leaves d' as typed, so no pass is repeated and the run ends with the
    // cover still too small.
    w.ui.coverAnswers = {CoverAnswer::Ignore};
    runCalculation(w.r);
    EXPECT_EQ(w.ui.count("Cobrimento"), 1);
    EXPECT_EQ(w.s.run.passes, 1);
    EXPECT_EQ(w.f.status.text, "erro");
    EXPECT_EQ(w.f.statusBackColour, kRed);
    EXPECT_EQ(w.f.resultEffectiveCover.text, "2,00"); // the boxes show the broken cover
}

// The minimum steel turns 10 mm bars into 16 mm bars after the cover was
// settled for 10 mm: the cover is settled again for 16 mm.
TEST(WholeRun, MinimumSteelBarGetsItsOwnStirrupAndCover) {
    ColumnRun w;
    w.f.base.text = "40";
    w.f.height.text = "40";
    w.f.barsAlongHeight.text = "2";
    // Without load the minimum steel alone decides the bar diameter.
    w.f.nd.text = "0";
    w.f.md.text = "0";
    runCalculation(w.r);
    const auto& d = w.s.det;
    EXPECT_DOUBLE_EQ(d.BarDiameter, 1.6);
    EXPECT_GE(d.StirrupDiameter, d.BarDiameter / 4);
    // The tolerance absorbs binary rounding when the cover, found by subtraction from d', equals
    // the nominal one.
    EXPECT_GE(d.EffectiveCover + 1e-9, d.NominalCover);
    EXPECT_DOUBLE_EQ(d.EffectiveCover, 3.0);
    EXPECT_DOUBLE_EQ(d.StirrupSpacing, 19); // 12 x 1.6
    EXPECT_EQ(w.f.resultEffectiveCover.text, "3,00");
    EXPECT_EQ(w.f.status.text, "Ok");
    EXPECT_TRUE(w.ui.calls.empty());
}

TEST(WholeRun, MinimumSteelBarWithDPrimeTypedAsksTheCoverQuestion) {
    ColumnRun w;
    w.f.setAutomaticDPrime(0);
    // Just enough for 10 mm bars (4 - 0.5 - 0.5 = 3), so the question comes only from the change
    // to 16 mm: 4 - 0.5 - 0.8 = 2.7. The fix gives 3 + 0.5 + 0.8 = 4.3.
    w.f.dPrime.text = "4";
    w.f.base.text = "40";
    w.f.height.text = "40";
    w.f.barsAlongHeight.text = "2";
    w.f.nd.text = "0";
    w.f.md.text = "0";
    runCalculation(w.r);
    ASSERT_EQ(w.ui.count("Cobrimento"), 1);
    EXPECT_EQ(w.ui.calls[0].text, "Cobrimento efetivo = 2,7 cm menor que o combrimento nominal = "
                                  "3 cm.");
    EXPECT_EQ(w.f.dPrime.text, "4.30000");
    EXPECT_EQ(w.f.resultEffectiveCover.text, "3,00");
    EXPECT_EQ(w.f.status.text, "Ok");
}

// A manual choice answered in pass 1 keeps its same-steel spacing when a cover
// fix repeats the pass with a thicker bar.
TEST(WholeRun, ManualStirrupReusedAtItsSpacingInTheRepeatedPass) {
    ColumnRun w(Column().base(30).height(60).nd(1000).md(40000).manualStirrup());
    // A single answer is scripted, and the count below checks that the repeated pass does not ask
    // again.
    w.ui.stirrupAnswers = {1};
    runCalculation(w.r);
    const auto& d = w.s.det;
    ASSERT_DOUBLE_EQ(d.BarDiameter, 3.2);
    EXPECT_EQ(w.ui.count("Escolha dos estribos"), 1);
    EXPECT_DOUBLE_EQ(d.StirrupDiameter, 0.5);
    EXPECT_DOUBLE_EQ(d.StirrupSpacing, 14); // 9000 x 25 / 32 / 500, not the plain 20
    EXPECT_DOUBLE_EQ(d.StirrupCount, Int(1 + 300 / 14.0));
}

// A stirrup needs at least a quarter of the bar diameter: 32 / 4 = 8 mm, above the 5 mm allowed
// here.
TEST(WholeRun, LargestStirrupTooThinEndsInErro) {
    ColumnRun w(Column().base(30).height(60).nd(0).md(37500));
    w.f.otherValues.largestStirrup = "5 mm";
    runCalculation(w.r);
    const auto& d = w.s.det;
    ASSERT_DOUBLE_EQ(d.BarDiameter, 3.2);
    EXPECT_DOUBLE_EQ(d.StirrupDiameter, 0.8);
    EXPECT_EQ(w.f.status.text, "erro");
    ASSERT_GE(w.ui.count("Mensagem de erro"), 1);
    // rfind with position 0 matches only at the start, so this tests the prefix and leaves the
    // rest of the message free.
    EXPECT_EQ(w.ui.messageTexts()[0].rfind("Diâmetro dos estribos deve ser superior", 0), 0u);
}

// A nominal cover of 3 cm allows aggregate up to 1.2 x 3 = 3.6 cm. In binary that product falls
// just below 3.6, so the equal case needs a tolerance to stay silent.
TEST(WholeRun, AggregateAtExactlyTheLimitAsksNothing) {
    ColumnRun w(Column().dPrime(4.125));
    w.f.otherValues.largestAggregate.text = "3.6";
    runCalculation(w.r);
    EXPECT_EQ(w.ui.count("Cobrimento"), 0);
    EXPECT_EQ(w.s.run.passes, 1);
    EXPECT_EQ(w.f.status.text, "Ok");
}

TEST(WholeRun, NoBarThickEnoughStopsWithoutDrawing) {
    ColumnRun w;
    // Eight 10 mm bars give about 6.3 cm², less than the 6.57 cm² the initial inputs need.
    w.f.otherValues.largestBar = "10 mm (3/8'')";
    runCalculation(w.r);
    ASSERT_EQ(w.ui.count("Mensagem de erro"), 1);
    EXPECT_EQ(w.ui.calls[0].text, "Diâmetro das barras longitudinais devem ser superiores à maior "
                                  "bitola definida pelo usuário.");
    EXPECT_EQ(w.f.status.text, "erro");
    EXPECT_EQ(w.f.resultSteelEffective.text, ""); // nothing displayed
    for (const auto& l : w.s.drw.sketch.labels) EXPECT_FALSE(l.visible);
}

namespace {
// One arrangement kept by the search: bars along the base and the height, the stirrup's catalogue
// index from 1, and the stored weight.
struct Candidate {
    double nX;
    int16_t nY;
    int stirrup;
    double weight;
};

// The enumeration of the search, candidate by candidate, in search mode.
std::vector<Candidate> searchAll(ColumnRun& w) {
    std::vector<Candidate> stored;
    w.f.setSearchModeFlag(1);
    // These limits come from the state, so runCalculation must have run before this helper.
    const int16_t maxY = static_cast<int16_t>(w.s.in.MaxBarsOnHeight);
    const int16_t maxX = w.s.in.MaxBarsOnBase;
    const int maxK = static_cast<int>(w.s.det.MaxStirrupIndex);
    for (int16_t y = 2; y <= maxY; ++y)
        for (int x = 2; x <= maxX; ++x)
            for (int k = 1; k <= maxK; ++k) {
                w.s.in.BarsOnHeight = y;
                w.s.in.BarsOnBase = x;
                // Index, diameter and mass describe the same stirrup and have to change together
                // for each candidate.
                w.s.srch.SearchStirrupIndex = k;
                w.s.det.StirrupDiameter = w.s.det.CatalogDiameter[k];
                w.s.det.StirrupMass = w.s.det.CatalogMass[k];
                // A rejected candidate adds nothing to Solutions; only growth of the list shows
                // that back() belongs to this one.
                const auto before = w.s.srch.Solutions.size();
                evaluateCandidate(w.ready());
                if (w.s.srch.Solutions.size() > before)
                    stored.push_back({double(x), y, k, w.s.srch.Solutions.back().Weight});
            }
    // Back to normal mode, so that a following runCalculation reports its status again.
    w.f.setSearchModeFlag(0);
    return stored;
}

// Indexed by Candidate::stirrup, so the order must match the catalogue and the index must stay
// within 1 to 4.
const char* const kStirrupLabel[5] = {"", "5 mm", "6.3 mm (1/4'')", "8 mm (5/16'')",
                                      "10 mm (3/8'')"};
} // namespace

TEST(WholeRun, SearchModeOpensNoDialogAndLeavesTheStatusEmpty) {
    ColumnRun w;
    runCalculation(w.r); // reads the window
    // Drops the calls of the first run, so the check below sees those of the search alone.
    w.ui.calls.clear();
    const auto stored = searchAll(w);
    EXPECT_FALSE(stored.empty());
    EXPECT_TRUE(w.ui.calls.empty());
    EXPECT_EQ(w.f.status.text, "");
    EXPECT_EQ(w.f.statusBackColour, kWhite);
}

// Every arrangement the search stores weighs, applied to the window and
// calculated, what the search stored for it.
TEST(WholeRun, StoredWeightIsTheWeightOfTheAppliedDesign) {
    ColumnRun w(Column().steel("Aço CA-60A"));
    w.f.setSameSteel(1);
    w.f.md.text = "20000";
    runCalculation(w.r);
    const auto stored = searchAll(w);
    // An empty list would let the loop below pass without comparing anything.
    ASSERT_FALSE(stored.empty());
    for (const auto& c : stored) {
        w.f.barsAlongBase.text = formatGeneral(c.nX, kPoint);
        w.f.barsAlongHeight.text = formatGeneral(c.nY, kPoint);
        w.f.presetStirrupDiameter = kStirrupLabel[c.stirrup];
        w.f.setStirrupPreset(true);
        // Set only around the recalculation and cleared afterwards, so each design starts from the
        // same flag state.
        w.s.srch.BrowseRecalc = Flag::Yes;
        runCalculation(w.r);
        w.s.srch.BrowseRecalc = Flag::Unset;
        EXPECT_NEAR(w.s.det.SteelWeight, c.weight, 1e-9)
            << c.nX << " x " << c.nY << ", stirrup " << c.stirrup;
    }
}

// In the search only the aggregate question of the nominal cover is asked;
// the cover fixes that follow are applied silently.
TEST(WholeRun, SearchModeAsksOnlyTheAggregateQuestion) {
    ColumnRun w(Column().dPrime(4.125));
    // Above the 3.6 cm that a 3 cm cover allows. The nominal cover ends at 3.5 cm, which allows
    // 4.2 cm.
    w.f.otherValues.largestAggregate.text = "4";
    runCalculation(w.r);
    w.ui.calls.clear();
    w.f.dPrime.text = "4.125"; // as typed, before the fix of the calculation
    w.f.setSearchModeFlag(1);
    // The search supplies the stirrup through the state, so the test sets the 5 mm one by hand, as
    // searchAll does.
    w.s.srch.SearchStirrupIndex = 1;
    w.s.det.StirrupDiameter = 0.5;
    w.s.det.StirrupMass = 0.16;
    runCalculation(w.r);
    ASSERT_EQ(w.ui.calls.size(), 1u);
    EXPECT_EQ(w.ui.calls[0].dialog, "Cobrimento");
    EXPECT_EQ(w.ui.calls[0].item, "Item 7.4.7.6 do Projeto de revisão da NB1 / 2001");
    EXPECT_EQ(w.s.run.passes, 2); // the cover fix of item 7.4.7 repeats the pass
    EXPECT_DOUBLE_EQ(w.s.det.NominalCover, 3.5);
    EXPECT_EQ(w.f.status.text, "");
}
