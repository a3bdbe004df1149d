// The CAD drawing laid out for a plot scale, measured as CAD programs
// measure text without the font: at every scale and for sections from a
// narrow wall to a square with four bars, no two texts overlap, no leader
// or table rule runs through a text, and every size on paper is the one
// the scale asks.
#include "ReportFixture.h"

#include "report/BarSchedule.h"
#include "report/CadDrawing.h"
#include "report/CadSvg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include <string>

namespace {
struct Section {
    const char* name;
    double base, height;
    int alongBase, alongHeight;
    double nd, md;
};

const Section kSections[] = {
    {"Initial", 20, 50, 2, 4, 400, 10000}, {"TiedBothWays", 40, 60, 5, 7, 4000, 40000},
    {"FourBars", 20, 20, 2, 2, 400, 1000}, {"Wide", 80, 20, 8, 2, 1000, 10000},
    {"Tall", 20, 100, 2, 10, 1500, 30000},
};

void PrintTo(const Section& c, std::ostream* os) {
    *os << c.name;
}

// A segment crosses a box when part of it lies inside.
bool crosses(const CadLine& l, const CadBox& b) {
    for (int i = 0; i <= 64; ++i) {
        const double t = i / 64.0;
        const double x = l.x1 + t * (l.x2 - l.x1), y = l.y1 + t * (l.y2 - l.y1);
        if (x > b.x0 + 1e-9 && x < b.x1 - 1e-9 && y > b.y0 + 1e-9 && y < b.y1 - 1e-9) return true;
    }
    return false;
}

class CadSheet : public ::testing::TestWithParam<Section> {};
} // namespace

TEST_P(CadSheet, TextsApartAtEveryScale) {
    const Section& c = GetParam();
    const RecordedRun run(
        Column().base(c.base).height(c.height).bars(c.alongBase, c.alongHeight).nd(c.nd).md(c.md));
    ASSERT_TRUE(hasArrangement(run.s));
    for (int scale : kCadScales)
        for (bool sheet : {true, false}) {
            SCOPED_TRACE("1:" + std::to_string(scale) + (sheet ? " sheet" : " figure"));
            CadSheetOptions o;
            o.scale = scale;
            o.pilar = "P1";
            o.sheet = sheet;
            CadDrawing d = columnCadDrawing(run.s, kComma, o);
            addCadNote(d, "Resultados desatualizados");
            EXPECT_EQ(d.scale, scale);
            std::vector<CadBox> boxes;
            for (const CadText& t : d.texts) {
                EXPECT_DOUBLE_EQ(t.height, (t.layer == CadLayer::Cotas ? 0.2 : 0.25) * scale)
                    << t.text;
                boxes.push_back(cadTextBox(t));
            }
            for (size_t i = 0; i < boxes.size(); ++i) {
                for (size_t j = i + 1; j < boxes.size(); ++j)
                    EXPECT_FALSE(boxes[i].overlaps(boxes[j]))
                        << "\"" << d.texts[i].text << "\" and \"" << d.texts[j].text << "\"";
                for (const CadLine& l : d.lines) {
                    if (l.layer == CadLayer::Textos || l.layer == CadLayer::Tabela) {
                        EXPECT_FALSE(crosses(l, boxes[i])) << d.texts[i].text;
                    }
                }
            }
            size_t titles = 0, tables = 0;
            for (const CadText& t : d.texts) {
                titles += t.text == cadTitle("P1", scale);
                tables += t.layer == CadLayer::Tabela;
            }
            EXPECT_EQ(titles, sheet ? 1u : 0u);
            EXPECT_EQ(tables > 0, sheet);
        }
}

INSTANTIATE_TEST_SUITE_P(Sections, CadSheet, ::testing::ValuesIn(kSections),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CadDrawing, ScalesTitleAndGlyphs) {
    EXPECT_TRUE(isCadScale(25));
    EXPECT_FALSE(isCadScale(30));
    const RecordedRun run;
    CadSheetOptions o;
    o.scale = 30; // not a plot scale: the default one
    EXPECT_EQ(columnCadDrawing(run.s, kComma, o).scale, kDefaultCadScale);
    EXPECT_EQ(cadTitle("P1", 25), "PILAR P1 — SEÇÃO TRANSVERSAL — ESC. 1:25");
    EXPECT_EQ(cadTitle("", 50), "PILAR — SEÇÃO TRANSVERSAL — ESC. 1:50");
    EXPECT_EQ(cadGlyphCount("N1 - 8 %%C12,5"), 12);
    EXPECT_EQ(cadGlyphCount("SEÇÃO — 1:25"), 12);
    EXPECT_EQ(cadTextWithSign("8 %%C12,5 e %%C5", "ø"), "8 ø12,5 e ø5");
    // A text turned a quarter reads upwards: its box is tall and narrow.
    const CadBox b = cadTextBox({CadLayer::Cotas, 0, 0, 1, 90, CadAlign::Centre, "50"});
    EXPECT_DOUBLE_EQ(b.y1 - b.y0, 2);
    EXPECT_DOUBLE_EQ(b.x1, 1.0 / 3);
    EXPECT_DOUBLE_EQ(b.x0, -1);
}

// The SVG at its paper size: mm, the sign every font has, no raw "%%C".
TEST(CadSvg, PaperSizeAndSign) {
    const RecordedRun run;
    const CadDrawing d = columnCadDrawing(run.s, kComma);
    const std::string svg = cadSvgOf(d);
    const CadBox e = cadExtents(d);
    const double width_mm = (e.x1 - e.x0) / 2.5 + 10;
    char expected[64];
    std::snprintf(expected, sizeof expected, "width=\"%.4f", width_mm);
    EXPECT_NE(svg.find(std::string(expected).substr(0, 12)), std::string::npos) << expected;
    EXPECT_NE(svg.find("N1 - 8 ø12,5 C=377"), std::string::npos);
    EXPECT_EQ(svg.find("%%C"), std::string::npos);
    EXPECT_NE(svg.find("<g id=\"TABELA\""), std::string::npos);
}

// The drawing is the bar list's: without the lap N1 is the column's length
// in its mark and in the table, and the stirrups are of the steel chosen.
TEST(CadDrawing, MarksAndTablesFollowTheBarListOptions) {
    const RecordedRun run;
    CadSheetOptions o;
    o.schedule.lap = false;
    o.schedule.stirrupSteel = StirrupSteel::CA50;
    const CadDrawing d = columnCadDrawing(run.s, kComma, o);
    std::vector<std::string> marks, cells;
    for (const CadText& t : d.texts)
        (t.layer == CadLayer::Tabela ? cells : marks).push_back(t.text);
    EXPECT_EQ(cadMarks(run.s, kComma, o.schedule)[0], "N1 - 8 %%C12,5 C=300");
    EXPECT_NE(std::find(marks.begin(), marks.end(), "N1 - 8 %%C12,5 C=300"), marks.end());
    EXPECT_NE(std::find(cells.begin(), cells.end(), "não incluída"), cells.end());
    EXPECT_NE(std::find(cells.begin(), cells.end(), "CA-50"), cells.end());
    EXPECT_EQ(std::find(cells.begin(), cells.end(), "CA-60"), cells.end());
    EXPECT_EQ(cadMarks(run.s, kComma)[0], "N1 - 8 %%C12,5 C=377");
}

// The warning under a piece longer than a commercial bar spans the bar
// list: no rule runs through it, and the first column keeps the width of
// its marks.
TEST(CadDrawing, WarningRowSpansTheBarList) {
    // The edges of the bar list's columns, left to right: the rules that
    // start at its top, the highest of the sheet's tables.
    auto columnEdges = [](const CadDrawing& d) {
        double top = -1e300;
        for (const CadLine& l : d.lines)
            if (l.layer == CadLayer::Tabela && l.x1 == l.x2) top = std::max({top, l.y1, l.y2});
        std::vector<double> x;
        for (const CadLine& l : d.lines)
            if (l.layer == CadLayer::Tabela && l.x1 == l.x2 && std::max(l.y1, l.y2) == top)
                x.push_back(l.x1);
        std::sort(x.begin(), x.end());
        x.erase(std::unique(x.begin(), x.end()), x.end());
        return x;
    };
    const RecordedRun shortColumn, longColumn(Column().length(1500));
    const CadDrawing s = columnCadDrawing(shortColumn.s, kComma);
    const CadDrawing d = columnCadDrawing(longColumn.s, kComma);
    const std::vector<double> a = columnEdges(s), b = columnEdges(d);
    ASSERT_EQ(a.size(), 9u);
    ASSERT_EQ(b.size(), 9u);
    EXPECT_NEAR(b[1] - b[0], a[1] - a[0], 1e-9);
    const CadText* warning = nullptr;
    for (const CadText& t : d.texts)
        if (t.text == "N1 — barras comerciais de 12 m: prever emenda") warning = &t;
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->layer, CadLayer::Tabela);
    const CadBox box = cadTextBox(*warning);
    EXPECT_LE(box.x1, b.back());
    for (const CadLine& l : d.lines) {
        if (l.layer == CadLayer::Tabela) {
            EXPECT_FALSE(crosses(l, box));
        }
    }
}
