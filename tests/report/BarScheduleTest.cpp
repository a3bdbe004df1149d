#include "ReportFixture.h"

#include "model/Vocabulary.h"
#include "report/BarSchedule.h"
#include "report/NominalMasses.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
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

// Without the lap the lengths are those the steel weight takes: weighed
// with the catalogue of the calculation they give "Aço (Kg)"; the schedule
// weighs them with NBR 7480.
TEST_P(ScheduleOfARun, LengthsAreTheSteelWeightsAndMassesNbr7480) {
    const ScheduleCase& c = GetParam();
    const RecordedRun run = runOf(c);
    ASSERT_TRUE(hasArrangement(run.s));
    ScheduleOptions noLap;
    noLap.lap = false;
    const BarSchedule b = barSchedule(run.s, noLap);
    const auto& d = run.s.det;

    double catalogue_kg = 0, nominal_kg = 0;
    for (const auto& r : b.rows) {
        catalogue_kg += r.totalLength_m * r.catalogueMassPerMetre_kgm;
        EXPECT_DOUBLE_EQ(r.massPerMetre_kgm, nominalMassPerMetre_kgm(r.diameter_mm)) << r.mark;
        EXPECT_DOUBLE_EQ(r.mass_kg, r.totalLength_m * r.massPerMetre_kgm) << r.mark;
        nominal_kg += r.mass_kg;
    }
    EXPECT_NEAR(catalogue_kg, d.SteelWeight, 1e-9 * d.SteelWeight);
    EXPECT_DOUBLE_EQ(b.runWeight_kg, d.SteelWeight);
    EXPECT_NEAR(b.total_kg, nominal_kg, 1e-12 * nominal_kg);
    // The "Aço (Kg)" box is the run's weight, with the run's decimal comma.
    EXPECT_EQ(formatFixed(b.runWeight_kg, 2, kComma), run.f.resultSteelWeight.text);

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

    // Stirrups and ties are of the bars' class when the engineer said they
    // are of the same steel, else of "Aço dos estribos" (CA-60 at first).
    const std::string barClass = std::string(c.steel).substr(std::string("Aço ").size());
    for (size_t k = 1; k < b.rows.size(); ++k)
        EXPECT_EQ(b.rows[k].steel, c.sameSteel ? barClass : "CA-60");
    EXPECT_EQ(b.rows[0].steel, barClass);

    const double volume_m3 = c.base * c.height * run.s.in.Length / 1e6;
    EXPECT_DOUBLE_EQ(b.concreteVolume_m3, volume_m3);
    EXPECT_NEAR(b.steelRate_kgm3, b.total_kg / volume_m3, 1e-9 * b.steelRate_kgm3);
}

INSTANTIATE_TEST_SUITE_P(Runs, ScheduleOfARun, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The masses by which steel is ordered; 22,5 mm is no NBR 7480 bar and
// takes the mass of its nominal section.
TEST(BarSchedule, MassesPerMetreOfNbr7480) {
    const std::pair<double, double> table[] = {
        {5, 0.154},  {6.3, 0.245}, {8, 0.395},  {10, 0.617}, {12.5, 0.963},
        {16, 1.578}, {20, 2.466},  {25, 3.853}, {32, 6.313}, {40, 9.865},
    };
    for (const auto& [phi, mass] : table) {
        EXPECT_DOUBLE_EQ(nominalMassPerMetre_kgm(phi), mass) << phi;
        EXPECT_TRUE(isNbr7480Diameter(phi)) << phi;
    }
    EXPECT_FALSE(isNbr7480Diameter(22.5));
    EXPECT_EQ(formatFixed(nominalMassPerMetre_kgm(22.5), 3, kComma), "3,121");
}

// The initial inputs: 8 bars of 12.5 mm over 3 m and the tension lap of
// 77 cm (lb = 58,5 cm, lb,nec = 58,5 × 6,57/10,00 = 38,5 cm, l0t = 2 ×
// lb,nec), 21 stirrups of 5 mm CA-60 of 130 cm and two ties of 25 cm (14 cm
// across, 10 cm of hooks, 1 cm for the bar) per stirrup; NBR 7480 masses.
TEST(BarSchedule, InitialInputsAsTheEngineerReadsThem) {
    const RecordedRun run;
    const BarSchedule b = barSchedule(run.s);
    const std::vector<std::vector<std::string>> rows{
        {"N1", "CA-50A", "12,5", "8", "377", "tração, 77 cm", "30,16", "29,04"},
        {"N2", "CA-60", "5", "21", "130", "", "27,30", "4,20"},
        {"N3", "CA-60", "5", "42", "25", "", "10,50", "1,62"},
    };
    EXPECT_EQ(scheduleRowTexts(b, kComma), rows);
    const std::vector<std::vector<std::string>> summary{
        {"CA-50A", "12,5", "30,16", "0,963", "29,04"},
        {"CA-60", "5", "37,80", "0,154", "5,82"},
        {"Total", "", "", "", "34,87"},
    };
    EXPECT_EQ(scheduleSummaryTexts(b, kComma), summary);
    EXPECT_DOUBLE_EQ(b.concreteVolume_m3, 0.3);
    EXPECT_EQ(formatFixed(b.steelRate_kgm3, 1, kComma), "116,2");
    EXPECT_EQ(scheduleLapLine(b, kComma),
              "Emenda de N1 por traspasse de tração (NBR 6118:2003, 9.5.2.2.1): lb = 58,5 cm, "
              "lb,nec = 38,5 cm, l0t = 2,0 × lb,nec = 76,9 cm; 77 cm incluídos no comprimento "
              "de N1.");
    EXPECT_EQ(scheduleRunWeightLine(b, kComma),
              "\"Aço (Kg)\" da janela: 30,05 kg, pesados com as massas por metro do catálogo do "
              "cálculo (12,5 mm: 1,000 kg/m; 5 mm: 0,160 kg/m) e sem emendas; esta lista pesa "
              "com as massas nominais da NBR 7480 e inclui a emenda de N1: 34,87 kg.");
}

// The lap of N1 by the kind of stress in the bars and the diameter; the
// options leave the calculation alone.
TEST(BarSchedule, LapOfN1ByTheStressInTheBars) {
    struct LapCase {
        const char* name;
        double nd_kN, md_kNcm;
        const char* maxBar; // "Outros valores"
        LapKind kind;
        double lap_cm, n1_cm;
    };
    const LapCase cases[] = {
        {"initial inputs, zone C: tension", 400, 10000, "40 mm", LapKind::Tension, 77, 377},
        // Zone A, every bar compressed: l0c = lb,nec = 58,5 × 9,82/10,00.
        {"zone A: compression", 1500, 1000, "40 mm", LapKind::Compression, 58, 358},
    };
    for (const LapCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordedRun run(Column().with([&](FormState& f) {
            f.nd.text = formatGeneral(c.nd_kN, kPoint);
            f.md.text = formatGeneral(c.md_kNcm, kPoint);
            f.otherValues.largestBar = c.maxBar;
            // The worked cases design for the typed moment alone.
            f.secondOrder.minimumMoment.value = 0;
        }));
        ASSERT_TRUE(hasArrangement(run.s));
        const BarSchedule b = barSchedule(run.s);
        ASSERT_TRUE(b.lapIncluded);
        EXPECT_EQ(b.lap.kind, c.kind);
        EXPECT_DOUBLE_EQ(b.lap.length_cm, c.lap_cm);
        EXPECT_DOUBLE_EQ(b.rows[0].unitLength_cm, c.n1_cm);
        EXPECT_EQ(formatFixed(b.lap.lb_cm, 1, kComma), "58,5");
        ScheduleOptions off;
        off.lap = false;
        EXPECT_DOUBLE_EQ(barSchedule(run.s, off).rows[0].unitLength_cm, 300);
        EXPECT_EQ(scheduleRowTexts(barSchedule(run.s, off), kComma)[0][5], "não incluída");
    }
}

// The rule itself, on its values: the surface of the bar, the minimums, the
// diameter above which no lap is made.
TEST(LapSplice, BondMinimumsAndLargeBars) {
    LapInputs base;
    base.diameter_mm = 12.5;
    base.surface = BarSurface::Ribbed;
    base.fyk_MPa = 500;
    base.gammaS = 1.15;
    base.fck_MPa = 20;
    base.gammaC = 1.5;
    base.asCalc_cm2 = 6.57;
    base.asEff_cm2 = 10;
    struct RuleCase {
        const char* name;
        std::function<void(LapInputs&)> edit;
        LapKind kind;
        double length_cm;
    };
    const RuleCase cases[] = {
        {"ribbed CA-50, tension", [](LapInputs&) {}, LapKind::Tension, 77},
        // η1 = 1,4: lb = 58,54 × 2,25/1,4 × 600/500 = 112,9; lb,nec = 74,2; l0t = 148,3.
        {"indented CA-60", [](LapInputs& i) { i.surface = BarSurface::Indented, i.fyk_MPa = 600; },
         LapKind::Tension, 149},
        // η1 = 1: lb = 58,54 × 2,25 × 250/500 = 65,9; lb,nec = 43,3; l0t = 86,6.
        {"smooth CA-25", [](LapInputs& i) { i.surface = BarSurface::Smooth, i.fyk_MPa = 250; },
         LapKind::Tension, 87},
        // No steel required: lb,nec = 0,3 lb = 17,6 (over 10φ = 12,5 cm);
        // l0t = max(35,1; 0,6 lb = 35,1; 15φ = 18,75; 20) = 35,1.
        {"minimum steel only", [](LapInputs& i) { i.asCalc_cm2 = 0; }, LapKind::Tension, 36},
        // Compressed: l0c = max(lb,nec = 17,6; 0,6 lb = 35,1; 15φ; 20 cm).
        {"minimum steel, compressed",
         [](LapInputs& i) {
             i.asCalc_cm2 = 0;
             i.allCompressed = true;
         },
         LapKind::Compression, 36},
        // At 32 mm still a lap, above it a sleeve or a weld.
        {"32 mm", [](LapInputs& i) { i.diameter_mm = 32; }, LapKind::Tension, 197},
        {"40 mm", [](LapInputs& i) { i.diameter_mm = 40; }, LapKind::Mechanical, 0},
        {"no fck", [](LapInputs& i) { i.fck_MPa = 0; }, LapKind::NotComputed, 0},
        {"no γc", [](LapInputs& i) { i.gammaC = 0; }, LapKind::NotComputed, 0},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        LapInputs in = base;
        c.edit(in);
        const LapSplice l = lapSplice(in);
        EXPECT_EQ(l.kind, c.kind);
        EXPECT_DOUBLE_EQ(l.length_cm, c.length_cm);
        EXPECT_GE(l.length_cm, l.l0Exact_cm);
        EXPECT_LT(l.length_cm - l.l0Exact_cm, 1);
    }
    EXPECT_EQ(barSurfaceOf("Aço CA-50B"), BarSurface::Ribbed);
    EXPECT_EQ(barSurfaceOf("Aço CA-60A"), BarSurface::Indented);
    EXPECT_EQ(barSurfaceOf("Aço CA-25A"), BarSurface::Smooth);
}

// A piece longer than a commercial bar is followed by a warning row; the
// losses column adds 10 % to every mass and the total.
TEST(BarSchedule, LongBarsWarnAndTheLossesColumn) {
    const RecordedRun run(Column().length(1500));
    ASSERT_TRUE(hasArrangement(run.s));
    ScheduleOptions o;
    o.withLosses = true;
    const BarSchedule b = barSchedule(run.s, o);
    const auto rows = scheduleRowTexts(b, kComma);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "N1");
    EXPECT_EQ(rows[1], std::vector<std::string>{"N1 — barras comerciais de 12 m: prever emenda"});
    EXPECT_EQ(rows[2][0], "N2");
    EXPECT_EQ(rows[0].size(), scheduleHeaders(o).size());
    EXPECT_EQ(scheduleHeaders(o).back(), "Massa com perdas (+10 %) (kg)");
    EXPECT_EQ(rows[0].back(), formatFixed(b.rows[0].mass_kg * 1.1, 2, kComma));
    const auto summary = scheduleSummaryTexts(b, kComma);
    EXPECT_EQ(summary.back().back(), formatFixed(b.total_kg * 1.1, 2, kComma));
    // A column within 12 m has no warning row.
    const RecordedRun shortColumn;
    for (const auto& r : scheduleRowTexts(barSchedule(shortColumn.s), kComma))
        EXPECT_GT(r.size(), 1u);
}

// "Aço dos estribos" names the stirrups' group; 5 mm exists only as CA-60,
// which the note says when CA-50 is chosen.
TEST(BarSchedule, StirrupSteelOption) {
    const RecordedRun run;
    ScheduleOptions ca50;
    ca50.stirrupSteel = StirrupSteel::CA50;
    const BarSchedule b = barSchedule(run.s, ca50);
    EXPECT_EQ(b.rows[1].steel, "CA-50");
    EXPECT_NE(scheduleMassNote(b, kComma).find("só prevê a bitola de 5 mm em CA-60"),
              std::string::npos);
    EXPECT_EQ(scheduleMassNote(barSchedule(run.s), kComma).find("só prevê"), std::string::npos);
    BarListForm form;
    form.stirrupSteel = "CA-50";
    form.lap.value = 0;
    EXPECT_EQ(scheduleOptionsOf(form).stirrupSteel, StirrupSteel::CA50);
    EXPECT_FALSE(scheduleOptionsOf(form).lap);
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
    EXPECT_DOUBLE_EQ(b.summary[0].massPerMetre_kgm, 0.617);
    EXPECT_NEAR(b.summary[0].mass_kg, b.total_kg, 1e-9 * b.total_kg);
}

// "Copiar": a header row, tab-separated cells, the decimal separator given.
TEST(BarSchedule, TabSeparatedForASpreadsheet) {
    const RecordedRun run;
    const BarSchedule b = barSchedule(run.s);
    const std::string comma = scheduleTabSeparated(b, kComma);
    EXPECT_EQ(comma.substr(0, comma.find('\n')),
              "Posição\tAço\tBitola (mm)\tQuantidade\tComprimento unitário (cm)\tEmenda\t"
              "Comprimento total (m)\tMassa (kg)");
    EXPECT_NE(comma.find("\nN1\tCA-50A\t12,5\t8\t377\ttração, 77 cm\t30,16\t29,04\n"),
              std::string::npos);
    EXPECT_NE(comma.find("\nTotal\t\t\t\t34,87\n"), std::string::npos);
    EXPECT_NE(comma.find("\nTaxa de aço (kg/m³)\t116,2\n"), std::string::npos);
    EXPECT_NE(comma.find("\nEmenda de N1 por traspasse de tração"), std::string::npos);
    const std::string point = scheduleTabSeparated(b, kPoint);
    EXPECT_NE(point.find("\nN1\tCA-50A\t12.5\t8\t377\ttração, 77 cm\t30.16\t29.04\n"),
              std::string::npos);
    // No number takes the comma (the text "tração, 77 cm" keeps its own).
    for (size_t i = 1; i + 1 < point.size(); ++i)
        EXPECT_FALSE(point[i] == ',' && std::isdigit(static_cast<unsigned char>(point[i - 1])) &&
                     std::isdigit(static_cast<unsigned char>(point[i + 1])))
            << point.substr(i - 1, 3);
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
