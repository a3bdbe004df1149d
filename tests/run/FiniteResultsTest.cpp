// Finite inputs whose products overflow: the run ends in "erro" naming the
// input, and no box, message or sketch shows a number that is not finite.
#include "run/CalculationRun.h"
#include "support/Column.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {
const std::string kHuge = "1" + std::string(308, '0'); // 1e308, read digit by digit

struct OverflowCase {
    const char* name;
    void (*set)(FormState&);
    const char* named; // a part of the message that names the input
};

const OverflowCase kCases[] = {
    {"column length", [](FormState& f) { f.length.text = kHuge; }, "comprimento do pilar"},
    // The steel weight stays finite (8 × 1 kg/m × 2·10³⁰³ m), the concrete
    // b·h·l does not.
    {"column length, concrete volume",
     [](FormState& f) { f.length.text = "2" + std::string(305, '0'); }, "volume de concreto"},
    {"coarse aggregate, d' automatic",
     [](FormState& f) { f.otherValues.largestAggregate.text = kHuge; }, "agregado graúdo"},
    {"coarse aggregate, d' typed",
     [](FormState& f) {
         f.setAutomaticDPrime(0);
         f.otherValues.largestAggregate.text = kHuge;
     },
     "agregado graúdo"},
    {"manual scale",
     [](FormState& f) {
         f.setAutomaticScale(0);
         f.scale.text = kHuge;
     },
     "escala do desenho"},
    {"negative manual scale",
     [](FormState& f) {
         f.setAutomaticScale(0);
         f.scale.text = "-" + kHuge;
     },
     "escala do desenho"},
};

bool shows(const std::string& t) {
    return t.find("inf") != std::string::npos || t.find("nan") != std::string::npos;
}
} // namespace

TEST(FiniteResults, OverflowEndsInErroNamingTheInput) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ColumnRun x;
        c.set(x.f);
        calculate(x.r);
        EXPECT_EQ(x.f.status.text, "erro");
        ASSERT_FALSE(x.ui.messages.empty());
        EXPECT_NE(x.ui.messages[0].text.find(c.named), std::string::npos) << x.ui.messages[0].text;
        for (const auto& m : x.ui.messages) EXPECT_FALSE(shows(m.text)) << m.text;
        for (const TextBox* b :
             {&x.f.dPrime, &x.f.scale, &x.f.resultSteelMinimum, &x.f.resultSteelTheoretical,
              &x.f.resultSteelEffective, &x.f.resultSteelWeight, &x.f.resultNominalCover,
              &x.f.resultEffectiveCover})
            EXPECT_FALSE(shows(b->text)) << b->text;
        const auto& sk = x.s.drw.sketch;
        for (const auto& l : sk.lines) EXPECT_TRUE(std::isfinite(l.x1 + l.y1 + l.x2 + l.y2));
        for (const auto& circle : sk.circles) EXPECT_TRUE(std::isfinite(circle.cx + circle.cy));
        EXPECT_FALSE(shows(sk.scaleText)) << sk.scaleText;
    }
}
