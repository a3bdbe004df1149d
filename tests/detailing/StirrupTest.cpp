/*
 * Checks how stirrups get their diameter and spacing from the bar, the steel class and the user's
 * option: least steel, preset or manual. chooseStirrups works on the state from ready(), may ask
 * through the questions channel, and leaves the result in s.det. Passes are linked by state: an
 * answer from the first one is found again by a repeated one on the same bench. The silent version
 * instead judges a stirrup the search has already put in place, and must agree with the
 * calculation.
 */
#include "DetailingFixture.h"
#include "detailing/SilentTwins.h"
#include "detailing/StirrupChoice.h"
#include "detailing/StirrupDialog.h"
#include "detailing/StirrupLimits.h"

#include <gtest/gtest.h>

namespace {
// The bench with bar i, steel class and smaller dimension for the stirrup rule.
struct StirrupBench : Bench {
    // The class goes to the control as text and fyk to the derived values. Nothing here ties them
    // together, so a caller must give a matching pair.
    explicit StirrupBench(int bar, const char* steel = "Aço CA-50A", int16_t fyk = 5000,
                          double smaller = 20) {
        setBar(bar);
        f.steelClass = steel;
        s.der.Fyk = fyk;
        s.det.SmallerDimension = smaller;
    }
};
} // namespace

// Bars of 10 and 16 mm would need less than 5 mm and are held to that. A quarter of 25 mm is 6.25,
// and the next diameter in the catalogue is 6.3. The stored minimum is the computed value, not the
// catalogue one.
TEST(StirrupChoice, DiameterIsAQuarterOfTheBarAndAtLeastFiveMillimetres) {
    const std::tuple<int, double, double> cases[] = {
        {4, 0.5, 0.5}, {6, 0.5, 0.5}, {9, 0.625, 0.63}, {10, 0.8, 0.8}, {11, 1.0, 1.0}};
    for (const auto& [bar, minimum, diameter] : cases) {
        StirrupBench b(bar);
        chooseStirrups(b.ready(), b.pass, b.questions, b.told);
        EXPECT_DOUBLE_EQ(b.s.det.MinStirrupDiameter, minimum) << bar;
        EXPECT_DOUBLE_EQ(b.s.det.StirrupDiameter, diameter) << bar;
        // Diameter and mass have to come from the same entry, or the steel weight would belong to
        // another stirrup.
        EXPECT_DOUBLE_EQ(b.s.det.StirrupMass, b.s.det.CatalogMass[b.s.det.StirrupIndex]);
        EXPECT_TRUE(b.ui.calls.empty());
    }
}

// The spacing is the least of 20 cm, the smaller dimension and a multiple of the bar diameter, cut
// down to whole centimetres: 12 x 1.6 = 19.2 gives 19, and a side of 16.5 gives 16. CA-25 allows
// 20 for the 10 mm bar where CA-50 stops at 12.
TEST(StirrupChoice, SpacingBySectionAndSteelClass) {
    struct Case {
        const char* steel;
        int16_t fyk;
        int bar;
        double smaller, spacing;
    } cases[] = {
        // CA-60 keeps 12 φ as CA-50 does: φ 12,5 with 5 mm stirrups at 15 cm.
        {"Aço CA-60A", 6000, 5, 19.5, 15}, {"Aço CA-60B", 6000, 5, 25, 15},
        {"Aço CA-60A", 6000, 6, 25, 19},   {"Aço CA-60B", 6000, 7, 16.5, 16},
        {"Aço CA-50A", 5000, 5, 20, 15},   {"Aço CA-50B", 5000, 4, 20, 12},
        {"Aço CA-50A", 5000, 6, 20, 19},   {"Aço CA-25A", 2500, 4, 20, 20},
        {"Aço CA-25B", 2500, 4, 13.7, 13}, {"Aço CA-60A", 6000, 4, 20, 12},
    };
    for (const auto& c : cases) {
        StirrupBench b(c.bar, c.steel, c.fyk, c.smaller);
        chooseStirrups(b.ready(), b.pass, b.questions, b.told);
        EXPECT_DOUBLE_EQ(b.s.det.StirrupSpacing, c.spacing) << c.steel << " " << c.bar;
    }
}

// The figures follow 900000 φt² / (φ fyk), with φt the stirrup and φ the bar in cm. For 5 mm
// stirrups on 25 mm CA-50 bars this is 900000 x 0.25 / (2.5 x 5000) = 18. The result is cut down
// to whole centimetres and never exceeds the plain spacing.
TEST(StirrupChoice, SameSteelSpacings) {
    struct Case {
        int bar;
        const char* steel;
        int16_t fyk;
        double s1, s2, s3;
    } cases[] = {
        {9, "Aço CA-50A", 5000, 18, 20, 20},  // 18.0; 28.6 and 46 lowered to s = 20
        {10, "Aço CA-50A", 5000, 14, 20, 20}, // 14.06; 22.3 lowered
        {7, "Aço CA-60A", 6000, 18, 20, 20},  // 18.75
        {11, "Aço CA-25A", 2500, 20, 20, 20}, // 22.5 lowered
    };
    for (const auto& c : cases) {
        StirrupBench b(c.bar, c.steel, c.fyk);
        chooseStirrups(b.ready(), b.pass, b.questions, b.told);
        EXPECT_DOUBLE_EQ(b.s.det.SameSteelSpacing[1], c.s1) << c.bar;
        EXPECT_DOUBLE_EQ(b.s.det.SameSteelSpacing[2], c.s2) << c.bar;
        EXPECT_DOUBLE_EQ(b.s.det.SameSteelSpacing[3], c.s3) << c.bar;
    }
}

// Steel per length is stirrup area over spacing. The 5 mm stirrup needs 0.2 / 18 = 0.0111 against
// 0.315 / 20 = 0.0158 for the 6.3 mm one, so it wins in spite of the closer spacing.
TEST(StirrupChoice, EconomicWithSameSteelTakesTheLeastSteel) {
    StirrupBench b(9); // m = 2, s = 20, 5 mm at 18
    b.f.setSameSteel(1);
    chooseStirrups(b.ready(), b.pass, b.questions, b.told);
    EXPECT_DOUBLE_EQ(b.s.det.StirrupDiameter, 0.5);
    EXPECT_DOUBLE_EQ(b.s.det.StirrupSpacing, 18);
    EXPECT_DOUBLE_EQ(b.s.det.SteelPerLength[1], 0.2 / 18);
    EXPECT_DOUBLE_EQ(b.s.det.SteelPerLength[2], 0.315 / 20);
}

TEST(LeastSteelStirrup, OnATieTheThinnerStirrupWins) {
    Bench b;
    auto& d = b.s.det;
    // StirrupIndex is the normative stirrup and the upper end of the comparison. It is taken at
    // the spacing passed in, thinner ones at their same-steel spacing.
    d.StirrupIndex = 2;
    d.CatalogArea[2] = 0.4;
    d.SameSteelSpacing[1] = 10; // 0.2 / 10 = 0.4 / 20
    EXPECT_EQ(leastSteelStirrup(d, 20), 1);
    // At 9 cm the thinner stirrup needs 0.0222 against 0.02, so the normative one wins.
    d.SameSteelSpacing[1] = 9;
    EXPECT_EQ(leastSteelStirrup(d, 20), 2);
    // With index 1 there is nothing thinner to compare.
    d.StirrupIndex = 1;
    EXPECT_EQ(leastSteelStirrup(d, 20), 1);
}

TEST(StirrupChoice, PresetOptions) {
    struct Case {
        const char* preset;
        int check5;
        double diameter, spacing;
        int notices;
    } cases[] = {
        {"8 mm (5/16'')", 0, 0.8, 20, 0}, // thicker than needed: used at s
        {"6.3 mm (1/4'')", 0, 0.63, 20, 0},
        {"5 mm", 0, 0.63, 20, 1}, // too thin: notice, the minimum is used
        {"5 mm", 1, 0.5, 18, 0},  // same steel: closer spacing
        {"4 mm", 0, 0.63, 20, 0}, // unknown text: the preset of before (none, 0 cm)
    };
    for (const auto& c : cases) {
        // The 25 mm bar asks for 6.3 mm, so the presets fall on both sides of the minimum.
        StirrupBench b(9);
        b.f.setStirrupPreset(true);
        b.f.presetStirrupDiameter = c.preset;
        b.f.setSameSteel(c.check5);
        // An unknown label leaves the earlier preset in force. An 8 mm one is planted here, which
        // is why 0.8 is expected below in place of the diameter in the table.
        if (std::string(c.preset) == "4 mm") {
            b.s.det.PresetStirrupDiameter = 0.8;
            b.s.det.PresetStirrupMass = 0.4;
            b.s.det.PresetStirrupIndex = 3;
            EXPECT_EQ(stirrupLabelIndex(c.preset), 0);
        }
        chooseStirrups(b.ready(), b.pass, b.questions, b.told);
        const double expected = std::string(c.preset) == "4 mm" ? 0.8 : c.diameter;
        EXPECT_DOUBLE_EQ(b.s.det.StirrupDiameter, expected) << c.preset;
        EXPECT_DOUBLE_EQ(b.s.det.StirrupSpacing, c.spacing) << c.preset;
        // Counts dialogs by their title, so a preset that fits must not raise one.
        EXPECT_EQ(b.ui.count("Mensagem de erro"), c.notices);
    }
}

// The notice corrects the user's preset and the run carries on with a valid stirrup. It therefore
// must not count as a broken rule, neither in the run's flag nor in the channel.
TEST(StirrupChoice, PresetNoticeLeavesTheErrorStateAlone) {
    StirrupBench b(9);
    b.setComma();
    b.f.setStirrupPreset(true);
    b.f.presetStirrupDiameter = "5 mm";
    chooseStirrups(b.ready(), b.pass, b.questions, b.told);
    ASSERT_EQ(b.ui.calls.size(), 1u);
    EXPECT_EQ(b.ui.calls[0].text,
              "O estribo pré-definido possue diâmetro inferior ao permitido "
              "pela norma. Será usado o valor mínimo permitido que é de 6,3mm.");
    EXPECT_EQ(b.ui.calls[0].item, "Item 18.4.3");
    EXPECT_EQ(b.s.run.ErrorFlag, Flag::No);
    EXPECT_FALSE(b.told.broken);
}

// Caption j describes the stirrup j places below the normative one. With 8 mm at index 3, captions
// 0 to 2 go down to 5 mm and the fourth stays empty and disabled. The fifth, for the least steel,
// does not depend on that count.
TEST(StirrupChoiceDialog, CaptionsFromTheNormativeStirrupDownToFiveMillimetres) {
    StirrupBench b(10); // 32 mm: m = 3 (8 mm), s = 20
    b.setComma();
    b.f.setStirrupManual(true);
    chooseStirrups(b.ready(), b.pass, b.questions, b.told);
    ASSERT_EQ(b.ui.count("Escolha dos estribos"), 1);
    const StirrupQuestion& q = b.ui.calls[0].stirrup;
    EXPECT_EQ(q.label1, "A bitola do estribo deverá ser de 8mm2 com espaçamento de 20cm");
    EXPECT_EQ(q.label2, " Porém, se os estribos e a armadura longitudinal forem do MESMO TIPO DE "
                        "AÇO, poderá ser adotada uma das soluções abaixo:");
    EXPECT_EQ(q.captions[0], "fi de 8mm a cada 20cm. (independe do tipo de aço do estribo).");
    EXPECT_EQ(q.captions[1], "fi de 6,3mm a cada 20cm.");
    EXPECT_EQ(q.captions[2], "fi de 5mm a cada 14cm.");
    EXPECT_EQ(q.captions[3], "");
    EXPECT_EQ(q.captions[4],
              "Utilizar a solução que proporcione menos quantidade de aço por metro");
    const std::array<bool, 5> enabled{true, true, true, false, true};
    EXPECT_EQ(q.enabled, enabled);
}

TEST(StirrupChoiceDialog, OkGivesTheSelectedStirrupOrTheLeastSteel) {
    struct Case {
        int answer;
        double diameter, spacing;
    } cases[] = {
        {0, 0.8, 20}, {1, 0.63, 20}, {2, 0.5, 14}, {-1, 0.5, 14}, // nothing selected: least steel
        {4, 0.5, 14}, {3, 0.5, 14}, // a disabled option counts as none
    };
    for (const auto& c : cases) {
        StirrupBench b(10);
        b.f.setStirrupManual(true);
        // The scripted answer must be queued before the call, since the dialog opens inside it.
        b.ui.stirrupAnswers = {c.answer};
        chooseStirrups(b.ready(), b.pass, b.questions, b.told);
        EXPECT_DOUBLE_EQ(b.s.det.StirrupDiameter, c.diameter) << c.answer;
        EXPECT_DOUBLE_EQ(b.s.det.StirrupSpacing, c.spacing) << c.answer;
    }
}

TEST(StirrupChoiceDialog, ZeraEmptiesAndDisablesTheFourCaptions) {
    StirrupQuestion q;
    q.captions[2] = "x";
    stirrupDialog::clearOptions(q);
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(q.captions[j], "");
        EXPECT_FALSE(q.enabled[j]);
    }
    // Clearing stops at the fourth option, so the least-steel one can still be chosen.
    EXPECT_TRUE(q.enabled[4]);
}

// A 16 mm bar already takes the thinnest stirrup, so there is no alternative to offer. The chosen
// index stays 0, which means no answer was given.
TEST(StirrupChoice, ManualWithNothingThinnerNeverAsks) {
    StirrupBench b(6);
    b.f.setStirrupManual(true);
    chooseStirrups(b.ready(), b.pass, b.questions, b.told);
    EXPECT_EQ(b.ui.count("Escolha dos estribos"), 0);
    EXPECT_DOUBLE_EQ(b.s.det.StirrupDiameter, 0.5);
    EXPECT_EQ(b.s.det.ChosenStirrupIndex, 0);
}

// A repeated pass reuses the stirrup answered in the dialog at the spacing it
// has next to the bar of this pass.
TEST(StirrupChoice, RepeatedPassReusesTheAnsweredStirrupAtItsSpacing) {
    StirrupBench b(9); // m = 2
    b.f.setStirrupManual(true);
    b.ui.stirrupAnswers = {1}; // 5 mm at 18
    chooseStirrups(b.ready(), b.pass, b.questions, b.told);
    EXPECT_DOUBLE_EQ(b.s.det.StirrupSpacing, 18);
    // The bar grows from 25 to 32 mm between the passes, which shortens the same-steel spacing of
    // the 5 mm stirrup from 18 to 14.
    b.setBar(10);
    b.pass = PassKind::Repeat;
    chooseStirrups(b.ready(), b.pass, b.questions, b.told);
    // Still the one question of the first pass.
    EXPECT_EQ(b.ui.count("Escolha dos estribos"), 1);
    EXPECT_DOUBLE_EQ(b.s.det.StirrupDiameter, 0.5);
    EXPECT_DOUBLE_EQ(b.s.det.StirrupSpacing, 14); // not the plain 20
}

// A 5 mm stirrup taken without asking is not a choice: when the bar grew the
// repeated pass asks.
TEST(StirrupChoice, RepeatedPassAsksWhenTheFirstPassDidNot) {
    StirrupBench b(6);
    b.f.setStirrupManual(true);
    chooseStirrups(b.ready(), b.pass, b.questions, b.told);
    b.setBar(10);
    b.pass = PassKind::Repeat;
    // Option 0 is the normative stirrup, 8 mm for the new 32 mm bar. The count of 1 below
    // therefore comes from the second pass.
    b.ui.stirrupAnswers = {0};
    chooseStirrups(b.ready(), b.pass, b.questions, b.told);
    EXPECT_EQ(b.ui.count("Escolha dos estribos"), 1);
    EXPECT_DOUBLE_EQ(b.s.det.StirrupDiameter, 0.8);
}

// The user's largest stirrup does not limit the choice itself. The diameter the bars need is put
// in place and the conflict is reported as an error.
TEST(StirrupChoice, LargestStirrupTooThinIsReported) {
    StirrupBench b(10); // needs 8 mm
    b.setComma();
    b.s.det.MaxStirrupIndex = 1;
    chooseStirrups(b.ready(), b.pass, b.questions, b.told);
    EXPECT_DOUBLE_EQ(b.s.det.StirrupDiameter, 0.8); // not the 6.3 mm after the largest
    EXPECT_EQ(b.s.run.ErrorFlag, Flag::Yes);
    ASSERT_EQ(b.ui.calls.size(), 1u);
    EXPECT_EQ(b.ui.calls[0].text, "Diâmetro dos estribos deve ser superior à maior bitola de "
                                  "estribo definida pelo usuário. No caso as barras de 32mm "
                                  "exigem estribos de 8mm.");

    // A preset thicker than needed: the message names what the bars need.
    StirrupBench p(10);
    p.s.det.MaxStirrupIndex = 1;
    p.f.setStirrupPreset(true);
    p.f.presetStirrupDiameter = "10 mm (3/8'')";
    chooseStirrups(p.ready(), p.pass, p.questions, p.told);
    // The 10 mm preset stays in place although it is above the largest allowed.
    EXPECT_DOUBLE_EQ(p.s.det.StirrupDiameter, 1.0);
    ASSERT_EQ(p.ui.calls.size(), 1u);
    EXPECT_EQ(p.ui.calls[0].text, "Diâmetro dos estribos deve ser superior à maior bitola de "
                                  "estribo definida pelo usuário. No caso as barras de 32mm "
                                  "exigem estribos de 8mm.");

    // Same steel: a thin stirrup within the user's largest is allowed.
    StirrupBench s(10);
    s.s.det.MaxStirrupIndex = 1;
    s.f.setSameSteel(1);
    chooseStirrups(s.ready(), s.pass, s.questions, s.told);
    // The least-steel choice lands on 5 mm, which is index 1 and so within the limit.
    EXPECT_DOUBLE_EQ(s.s.det.StirrupDiameter, 0.5);
    EXPECT_EQ(s.s.run.ErrorFlag, Flag::No);
}

// The 25 mm bar needs index 2, so index 1 is refused unless the steel is the same, and then its
// spacing drops to 18. A refused stirrup still gets the plain 20 cm. Thicker ones pass at that
// spacing.
TEST(SilentStirrupChoice, RejectsAThinStirrupUnlessSameSteel) {
    struct Case {
        double searchIndex;
        int check5;
        bool rejected;
        double spacing;
    } cases[] = {
        {1, 0, true, 20},  {2, 0, false, 20}, {4, 0, false, 20},
        {1, 1, false, 18}, {2, 1, false, 20},
    };
    for (const auto& c : cases) {
        StirrupBench b(9);
        b.f.setSearchModeFlag(1);
        b.f.setSameSteel(c.check5);
        b.s.srch.SearchStirrupIndex = c.searchIndex;
        // The search index is held as a double and must be converted before it can index the
        // catalogue.
        const int k = static_cast<int>(c.searchIndex);
        // The silent version does not pick a diameter, so the candidate's stirrup is put in place
        // first, as the search would.
        b.s.det.StirrupDiameter = b.s.det.CatalogDiameter[k];
        b.s.det.StirrupMass = b.s.det.CatalogMass[k];
        silent::chooseStirrups(b.ready(), b.silent);
        EXPECT_EQ(b.silent.broken, c.rejected) << c.searchIndex;
        EXPECT_DOUBLE_EQ(b.s.det.StirrupSpacing, c.spacing) << c.searchIndex;
        EXPECT_TRUE(b.ui.calls.empty());
    }
}

// The normative stirrup keeps the plain spacing in the search as it does in
// the calculation: 5 mm next to 20 mm CA-60 bars is normative (20 cm), the
// same-steel 18 cm applies only to thinner stirrups.
TEST(SilentStirrupChoice, SameSteelSpacingOnlyBelowTheNormativeStirrup) {
    StirrupBench t(7, "Aço CA-60A", 6000);
    t.f.setSameSteel(1);
    t.s.srch.SearchStirrupIndex = 1;
    t.s.det.StirrupDiameter = 0.5;
    silent::chooseStirrups(t.ready(), t.silent);

    // The same column calculated with a 5 mm preset serves as the reference for the search result.
    StirrupBench n(7, "Aço CA-60A", 6000);
    n.f.setSameSteel(1);
    n.f.setStirrupPreset(true);
    n.f.presetStirrupDiameter = "5 mm";
    chooseStirrups(n.ready(), n.pass, n.questions, n.told);
    EXPECT_DOUBLE_EQ(n.s.det.StirrupSpacing, 20);
    // Ties the search to the calculation, so a change to the spacing in one of them alone fails
    // here.
    EXPECT_DOUBLE_EQ(t.s.det.StirrupSpacing, n.s.det.StirrupSpacing);
}
