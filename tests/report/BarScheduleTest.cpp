#include "ReportFixture.h"

#include "report/BarSchedule.h"
#include "state/Vocabulary.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <string>
#include <vector>

namespace {
struct ScheduleCase {
    const char* name;
    const char* steel;
    double base, height;
    int barsOnBase, barsOnHeight;
    double nd_kN, md_kNcm;
    bool sameSteel;
    int tieRows; // rows N3/N4 expected
};

// Every steel class, sections without ties, with ties in one direction and
// in both, the stirrups' steel tied to the bars' class or not; the last one
// ends in "erro" with its arrangement drawn (bars too thick for the section).
const ScheduleCase kCases[] = {
    {"InitialCA50A", "Aço CA-50A", 20, 50, 2, 4, 400, 10000, false, 1},
    {"FourBarsCA25A", "Aço CA-25A", 20, 20, 2, 2, 400, 1000, false, 0},
    {"BothDirectionsCA60A", "Aço CA-60A", 40, 60, 4, 6, 400, 10000, true, 2},
    {"TallCA25B", "Aço CA-25B", 20, 100, 3, 10, 1500, 10000, true, 1},
    {"SquareCA50B", "Aço CA-50B", 60, 60, 6, 6, 5000, 10000, false, 2},
    {"WideCA60B", "Aço CA-60B", 30, 80, 5, 8, 2000, 20000, true, 2},
    {"NoTiesErroCA50B", "Aço CA-50B", 25, 30, 2, 2, 800, 10000, true, 0},
};

// Cases print as their names in the test listing.
void PrintTo(const ScheduleCase& c, std::ostream* os) {
    *os << c.name;
}

class ScheduleOfARun : public ::testing::TestWithParam<ScheduleCase> {};

RecordedRun runOf(const ScheduleCase& c) {
    Column column = Column()
                        .steel(c.steel)
                        .base(c.base)
                        .height(c.height)
                        .bars(c.barsOnBase, c.barsOnHeight)
                        .nd(c.nd_kN)
                        .md(c.md_kNcm);
    if (c.sameSteel) column.sameSteel();
    return RecordedRun(column);
}
} // namespace

TEST_P(ScheduleOfARun, TotalsAreTheSteelWeight) {
    const ScheduleCase& c = GetParam();
    const RecordedRun run = runOf(c);
    ASSERT_TRUE(hasArrangement(run.s));
    const BarSchedule b = barSchedule(run.s);
    const auto& d = run.s.det;

    EXPECT_NEAR(b.total_kg, d.SteelWeight, 1e-9 * d.SteelWeight);
    // The "Aço (Kg)" box, with the run's decimal comma.
    EXPECT_EQ(formatFixed(b.total_kg, 2, kComma), run.f.resultSteelWeight.text);

    double summaryMass = 0, summaryLength = 0, rowLength = 0;
    for (const auto& g : b.summary) {
        summaryMass += g.mass_kg;
        summaryLength += g.totalLength_m;
    }
    for (const auto& r : b.rows) rowLength += r.totalLength_m;
    EXPECT_NEAR(summaryMass, b.total_kg, 1e-9 * b.total_kg);
    EXPECT_NEAR(summaryLength, rowLength, 1e-9 * rowLength);

    ASSERT_EQ(b.rows.size(), 2u + c.tieRows);
    EXPECT_EQ(b.rows[0].mark, "N1");
    EXPECT_EQ(b.rows[0].count, run.s.lay.TotalBars);
    EXPECT_DOUBLE_EQ(b.rows[0].unitLength_cm, run.s.in.Length);
    EXPECT_DOUBLE_EQ(b.rows[0].diameter_mm, 10 * d.BarDiameter);
    EXPECT_EQ(b.rows[1].mark, "N2");
    EXPECT_EQ(b.rows[1].count, d.StirrupCount);
    EXPECT_DOUBLE_EQ(b.rows[1].unitLength_cm, d.StirrupLength);
    // Ties: one set per stirrup; N3 across the width first, as the sketch
    // labels them.
    double tieLength_m = 0;
    for (int k = 0; k < c.tieRows; ++k) {
        const ScheduleRow& t = b.rows[2 + k];
        EXPECT_EQ(t.mark, k == 0 ? "N3" : "N4");
        EXPECT_DOUBLE_EQ(t.diameter_mm, 10 * d.StirrupDiameter);
        tieLength_m += t.totalLength_m;
    }
    EXPECT_NEAR(tieLength_m * 100, d.StirrupCount * (d.RowTieLength + d.ColumnTieLength),
                1e-9 * (1 + tieLength_m));
    if (c.tieRows > 0 && d.RowTieCount > 0) {
        EXPECT_DOUBLE_EQ(b.rows[2].count, d.StirrupCount * d.RowTieCount);
    }

    // Stirrups and ties are summed under the bars' class only when the
    // engineer said they are of the same steel.
    const std::string barClass = std::string(c.steel).substr(std::string("Aço ").size());
    for (size_t k = 1; k < b.rows.size(); ++k)
        EXPECT_EQ(b.rows[k].steel, c.sameSteel ? barClass : kUnknownStirrupSteel);
    EXPECT_EQ(b.rows[0].steel, barClass);

    const double volume_m3 = c.base * c.height * run.s.in.Length / 1e6;
    EXPECT_DOUBLE_EQ(b.concreteVolume_m3, volume_m3);
    EXPECT_NEAR(b.steelRate_kgm3, d.SteelWeight / volume_m3, 1e-9 * b.steelRate_kgm3);
}

INSTANTIATE_TEST_SUITE_P(Runs, ScheduleOfARun, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The initial inputs: 8 bars of 12.5 mm over 3 m, 21 stirrups of 5 mm of
// 130 cm and two ties of 25 cm (14 cm across, 10 cm of hooks, 1 cm for the
// bar) per stirrup; the masses of the program's table, 1 kg/m and 0.16 kg/m.
TEST(BarSchedule, InitialInputsAsTheEngineerReadsThem) {
    const RecordedRun run;
    const BarSchedule b = barSchedule(run.s);
    const std::vector<std::vector<std::string>> rows{
        {"N1", "12,5", "8", "300", "24,00", "24,00"},
        {"N2", "5", "21", "130", "27,30", "4,37"},
        {"N3", "5", "42", "25", "10,50", "1,68"},
    };
    EXPECT_EQ(scheduleRowTexts(b, kComma), rows);
    const std::vector<std::vector<std::string>> summary{
        {"CA-50A", "12,5", "24,00", "1,000", "24,00"},
        {"aço dos estribos não informado", "5", "37,80", "0,160", "6,05"},
    };
    EXPECT_EQ(scheduleSummaryTexts(b, kComma), summary);
    EXPECT_EQ(formatFixed(b.total_kg, 2, kComma), "30,05");
    EXPECT_DOUBLE_EQ(b.concreteVolume_m3, 0.3);
    EXPECT_NEAR(b.steelRate_kgm3, 100.16, 1e-9);
}

// A preset 10 mm stirrup of the same steel as 10 mm bars: one summary row
// for both, under the bars' class.
TEST(BarSchedule, SameSteelAndDiameterShareOneSummaryRow) {
    const RecordedRun run(
        Column().base(40).height(60).bars(4, 6).sameSteel().presetStirrup(kStirrupLabels[3]));
    ASSERT_TRUE(hasArrangement(run.s));
    ASSERT_DOUBLE_EQ(run.s.det.BarDiameter, 1.0);
    ASSERT_DOUBLE_EQ(run.s.det.StirrupDiameter, 1.0);
    const BarSchedule b = barSchedule(run.s);
    ASSERT_EQ(b.summary.size(), 1u);
    EXPECT_EQ(b.summary[0].steel, "CA-50A");
    EXPECT_DOUBLE_EQ(b.summary[0].massPerMetre_kgm, 0.63);
    EXPECT_NEAR(b.summary[0].mass_kg, run.s.det.SteelWeight, 1e-9 * run.s.det.SteelWeight);
}

// "Copiar": a header row, tab-separated cells, the decimal separator given.
TEST(BarSchedule, TabSeparatedForASpreadsheet) {
    const RecordedRun run;
    const BarSchedule b = barSchedule(run.s);
    const std::string comma = scheduleTabSeparated(b, kComma);
    EXPECT_EQ(comma.substr(0, comma.find('\n')),
              "Posição\tBitola (mm)\tQuantidade\tComprimento unitário (cm)\tComprimento total "
              "(m)\tMassa (kg)");
    EXPECT_NE(comma.find("\nN1\t12,5\t8\t300\t24,00\t24,00\n"), std::string::npos);
    EXPECT_NE(comma.find("\nTotal\t\t\t\t30,05\n"), std::string::npos);
    EXPECT_NE(comma.find("\nTaxa de aço (kg/m³)\t100,2\n"), std::string::npos);
    const std::string point = scheduleTabSeparated(b, kPoint);
    EXPECT_NE(point.find("\nN1\t12.5\t8\t300\t24.00\t24.00\n"), std::string::npos);
    EXPECT_EQ(point.find(','), std::string::npos);
}

// No arrangement: a run stopped by its inputs, or a later run that stopped
// after one that drew.
TEST(BarSchedule, NoArrangementAfterARunThatStopped) {
    RecordedRun run(Column().fck(0));
    EXPECT_FALSE(hasArrangement(run.s));
    RecordedRun wall(Column().height(120));
    EXPECT_FALSE(hasArrangement(wall.s));
    RecordedRun again;
    ASSERT_TRUE(hasArrangement(again.s));
    again.f.fck.text = "0";
    calculate(again.recorded);
    EXPECT_FALSE(hasArrangement(again.s));
}
