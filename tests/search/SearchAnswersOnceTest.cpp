#include "SearchSupport.h"
#include "search/SolutionStore.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {
const std::string kAggregateItem = "Item 7.4.7.6 do Projeto de revisão da NB1 / 2001";

int aggregateQuestionsInSearchMode(const TestDialogs& d) {
    int n = 0;
    for (size_t i = 0; i < d.covers.size(); ++i)
        if (d.covers[i].item == kAggregateItem && d.coverInSearchMode[i]) ++n;
    return n;
}

int aggregateQuestions(const TestDialogs& d) {
    return int(std::count_if(d.covers.begin(), d.covers.end(),
                             [](const CoverQuestion& q) { return q.item == kAggregateItem; }));
}

void aggregateTooLargeWithTypedDPrime(ColumnRun& x) {
    x.f.setAutomaticDPrime(0);
    x.f.dPrime.text = "3";
    x.f.otherValues.largestAggregate.text = "3.8"; // > 1.2 x 3.0 cm of class II
}
} // namespace

// The wall column depends on the section alone: its message once, then the
// search ends as one that found nothing.
TEST(SearchAnswersOnce, WallColumnMessageShownOnce) {
    ColumnRun x;
    x.f.height.text = "120"; // more than 5 x 20
    int runs = 0;
    search(x, [&](::RunContext& r) {
        ++runs;
        evaluateCandidate(r);
    });
    EXPECT_EQ(runs, 0);
    ASSERT_EQ(x.ui.messages.size(), 2u);
    EXPECT_NE(x.ui.messages[0].text.find("pilar parede"), std::string::npos)
        << x.ui.messages[0].text;
    EXPECT_EQ(x.ui.messages[0].item, "Item 18.4.1 do Projeto de revisão da NB1 / 2001");
    EXPECT_EQ(x.ui.messages[1].text, kNoArrangement);
    EXPECT_EQ(x.f.status.text, "erro");
    EXPECT_EQ(x.f.statusBackColour, kRed);
    EXPECT_EQ(x.f.searchModeFlag.value, 0);
    EXPECT_EQ(x.s.srch.SolutionCount, 0);
    EXPECT_FALSE(x.f.nextSolutionVisible);
}

// Every candidate and the final run start from the d' the engineer typed; a
// candidate's cover fix no longer moves the next candidate's d'. The
// aggregate question is asked once for the whole search.
TEST(SearchAnswersOnce, TypedDPrimeForEveryCandidate) {
    ColumnRun c;
    aggregateTooLargeWithTypedDPrime(c);
    c.f.barsAlongBase.text = "2";
    c.f.barsAlongHeight.text = "3";
    calculate(c.r);
    ASSERT_EQ(c.f.status.text, "Ok");
    ASSERT_EQ(c.f.resultSteelWeight.text, "23,04");

    ColumnRun x;
    aggregateTooLargeWithTypedDPrime(x);
    search(x);
    EXPECT_EQ(aggregateQuestionsInSearchMode(x.ui), 1);
    ASSERT_GT(x.s.srch.SolutionCount, 0);
    const auto& row = x.f.alternatives.rows[0];
    EXPECT_EQ(row.weight, "23,04");
    EXPECT_EQ(row.nX, "2");
    EXPECT_EQ(row.nY, "3");
    EXPECT_EQ(row.stirrup, "5");
    // The final run is the engineer's own "&Calcula" of that arrangement.
    EXPECT_EQ(x.f.status.text, "Ok");
    EXPECT_EQ(x.f.resultSteelWeight.text, "23,04");
    EXPECT_EQ(x.f.dPrime.text, c.f.dPrime.text);
    EXPECT_EQ(x.s.in.DPrime, c.s.in.DPrime);
}

// The search is one action of the engineer: the run that applies the lightest
// arrangement takes the answer given to the aggregate question, while its
// other cover questions still reach the engineer. A later "+" is an action of
// its own and asks again.
TEST(SearchAnswersOnce, AggregateQuestionAskedOnceForTheWholeSearch) {
    ColumnRun x;
    aggregateTooLargeWithTypedDPrime(x);
    search(x);
    EXPECT_EQ(aggregateQuestions(x.ui), 1);
    EXPECT_EQ(x.f.status.text, "Ok");
    EXPECT_EQ(x.f.resultSteelWeight.text, "23,04");
    ASSERT_EQ(x.ui.covers.size(), 2u);
    EXPECT_EQ(x.ui.covers[1].item, "Item 7.4.7 ");
    EXPECT_FALSE(x.ui.coverInSearchMode[1]);
    showNextAlternative(x.r);
    EXPECT_EQ(aggregateQuestions(x.ui), 2);
}

// "&2 - Ignorar" once leaves the aggregate rule broken for every candidate.
TEST(SearchAnswersOnce, AggregateIgnoredOnceRejectsEveryCandidate) {
    ColumnRun x;
    aggregateTooLargeWithTypedDPrime(x);
    x.ui.coverAnswer = CoverAnswer::Ignore;
    const auto summary = search(x);
    EXPECT_GT(summary.candidates, 1);
    EXPECT_EQ(x.ui.covers.size(), 1u);
    ASSERT_EQ(x.ui.messages.size(), 1u);
    EXPECT_EQ(x.ui.messages[0].text, kNoArrangement);
    EXPECT_EQ(x.f.status.text, "erro");
}

// With d' automatic the aggregate fix needs no question at all.
TEST(SearchAnswersOnce, AggregateWithAutomaticDPrimeAsksNothing) {
    ColumnRun x;
    x.f.otherValues.largestAggregate.text = "3.8";
    search(x);
    EXPECT_TRUE(x.ui.covers.empty());
    EXPECT_GT(x.s.srch.SolutionCount, 0);
    EXPECT_EQ(x.f.status.text, "Ok");
}
