// The rows of the table of rules come from the recorded verdicts alone: only
// the rules the pass applied, in the memorial's order, each limit in the
// wording its verdict names.
#include "report/RuleRows.h"

#include <gtest/gtest.h>

TEST(RuleRows, OnlyAppliedVerdictsInTheTablesOrder) {
    RuleVerdicts v;
    v.record(Rule::TiesBase, true, 14, 10, {0});
    v.record(Rule::ConcreteClass, false, 150, 0);
    v.record(Rule::MaximumSteel, false, 25.2, 16);
    const std::vector<RuleRow> rows = ruleRows(v, kComma);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].rule, Rule::ConcreteClass);
    EXPECT_EQ(rows[0].value, "15,0 MPa");
    EXPECT_FALSE(rows[0].met);
    EXPECT_EQ(rows[1].rule, Rule::MaximumSteel);
    EXPECT_EQ(rows[1].item, "17.3.5.3.2");
    EXPECT_EQ(rows[1].limit, "As,ef ≤ 4%·Ac = 16,00 cm² (8%·Ac nas emendas)");
    EXPECT_EQ(rows[1].value, "25,20 cm²");
    EXPECT_EQ(rows[2].value, "entre eixos 14 cm: 0 grampos por estribo");
    EXPECT_TRUE(rows[2].met);

    // A new pass starts with no rule of the detailing applied; the concrete
    // class, judged with the inputs, stays.
    v.startPass();
    const std::vector<RuleRow> after = ruleRows(v, kPoint);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].value, "15.0 MPa");
}

TEST(RuleRows, LimitsInTheWordingTheVerdictNames) {
    struct Case {
        Rule rule;
        std::array<double, 3> terms;
        LimitWording wording;
        double limit;
        const char* text;
    } cases[] = {
        {Rule::ClearSpacingBase,
         {2},
         LimitWording::Plain,
         5,
         "critério do programa, mais rigoroso que o item: a ≥ 4·φ = 5 cm (item 18.4.2.2: a ≥ "
         "máx(20 mm; φ; 1,2·dmáx) = 2 cm)"},
        {Rule::ClearSpacingHeight,
         {2.28},
         LimitWording::AggregateGap,
         4.56,
         "critério do programa, mais rigoroso que o item: a ≥ 2,4·dmáx (fora das emendas) = "
         "4,56 cm (item 18.4.2.2: a ≥ máx(20 mm; φ; 1,2·dmáx) = 2,28 cm)"},
        {Rule::AxisSpacingBase,
         {},
         LimitWording::TwiceSmallerSide,
         30,
         "entre eixos ≤ 2 × menor dimensão = 30 cm"},
        {Rule::AxisSpacingHeight, {}, LimitWording::Plain, 40, "entre eixos ≤ 40 cm"},
        {Rule::StirrupSpacing,
         {20, 12, 15},
         LimitWording::BarDiametersSpacing,
         15,
         "s ≤ mín(20 cm; menor dimensão 20 cm; 12·φ = 15 cm) = 15 cm"},
        {Rule::StirrupSpacing,
         {20, 0, 0},
         LimitWording::Plain,
         20,
         "s ≤ mín(20 cm; menor dimensão 20 cm) = 20 cm"},
    };
    for (const auto& c : cases) {
        RuleVerdicts v;
        v.record(c.rule, true, 1, c.limit, c.terms, c.wording);
        const std::vector<RuleRow> rows = ruleRows(v, kComma);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].limit, c.text);
    }
}

// The messages cite the draft's items; the table, those of NBR 6118:2003.
TEST(RuleItems, DraftItemsOfTheMessages) {
    EXPECT_EQ(ruleItem(Rule::MinimumSteel), "17.3.5.3.1");
    EXPECT_EQ(draftItem(Rule::MinimumSteel), "17.3.4.3.2");
    EXPECT_EQ(itemLine(draftItem(Rule::MaximumSteel)),
              "Item 17.3.4.3.2 do Projeto de revisão da NB1 / 2001");
    EXPECT_EQ(draftItem(Rule::ClearSpacingBase), ruleItem(Rule::ClearSpacingBase));
    EXPECT_EQ(ruleItem(Rule::LargestBar), "");
}
