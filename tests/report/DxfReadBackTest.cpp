// The DXF of a run, read back by an independent reader (ezdxf): the layers
// with their colours, one circle per bar with the bar's radius at the centre
// the sketch gives it, the marks, and the outline at full size in cm.
#include "ReportFixture.h"

#include "model/Flags.h"
#include "report/BarSchedule.h"
#include "report/CadDrawing.h"
#include "report/DxfWriter.h"
#include "support/OutsideTools.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {
struct ReadBack {
    std::string version;
    int auditErrors = -1;
    std::map<std::string, int> layers; // name -> colour
    struct Circle {
        std::string layer;
        double x, y, r;
    };
    std::vector<Circle> circles;
    struct Text {
        std::string layer;
        double height;
        std::string text;
    };
    std::vector<Text> texts;
    std::map<std::string, int> counts; // "LINE FORMA" -> n
    std::map<std::string, std::array<double, 4>> boxes;
    std::vector<std::array<double, 4>> textBoxes; // in the order of texts
};

// Debian's python3 with the ezdxf module, asked once.
bool haveEzdxf() {
    static const bool have = pythonHasModule(ZUREVA_PYTHON3, "ezdxf");
    return have;
}

// Writes the bytes to a scratch file and reads it with ezdxf.
ReadBack readBack(const std::string& dxf) {
    std::random_device rd;
    const auto path = std::filesystem::temp_directory_path() /
                      ("zureva-dxf-" + std::to_string(rd()) + std::to_string(rd()) + ".dxf");
    std::ofstream(path, std::ios::binary) << dxf;
    const std::string cmd = std::string("\"") + ZUREVA_PYTHON3 + "\" \"" + ZUREVA_TEST_SOURCE +
                            "/report/read_dxf.py\" \"" + path.string() + "\" 2>&1";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        pclose(p);
    }
    std::filesystem::remove(path);

    ReadBack r;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream w(line);
        std::string kind;
        w >> kind;
        if (kind == "VERSION") {
            w >> r.version;
        } else if (kind == "ERRORS") {
            w >> r.auditErrors;
        } else if (kind == "LAYER") {
            std::string name;
            int colour = 0;
            w >> name >> colour;
            r.layers[name] = colour;
        } else if (kind == "CIRCLE") {
            ReadBack::Circle c;
            w >> c.layer >> c.x >> c.y >> c.r;
            r.circles.push_back(c);
        } else if (kind == "TEXT") {
            ReadBack::Text t;
            w >> t.layer >> t.height;
            std::getline(w >> std::ws, t.text);
            r.texts.push_back(t);
        } else if (kind == "COUNT") {
            std::string type, layer;
            int n = 0;
            w >> type >> layer >> n;
            r.counts[type + " " + layer] = n;
        } else if (kind == "TEXTBOX") {
            std::string layer;
            std::array<double, 4> b{};
            w >> layer >> b[0] >> b[1] >> b[2] >> b[3];
            r.textBoxes.push_back(b);
        } else if (kind == "BOX") {
            std::string layer;
            std::array<double, 4> b{};
            w >> layer >> b[0] >> b[1] >> b[2] >> b[3];
            r.boxes[layer] = b;
        }
    }
    EXPECT_FALSE(r.version.empty()) << "the DXF reader gave no answer:\n" << out;
    return r;
}

struct DxfCase {
    const char* name;
    double base, height;
    int barsOnBase, barsOnHeight;
    bool hooksAt45;
    int scale;
    std::string pilar;
    std::vector<std::string> marks;
    std::string title;
};

// The initial inputs (ties across the width) at the default scale, a
// section tied both ways with 45° hooks at 1:10, one with four bars and no
// tie at 1:50, a wide one at 1:20.
const DxfCase kCases[] = {
    {"Initial",
     20,
     50,
     2,
     4,
     false,
     25,
     "P1",
     {"N1 - 8 %%C12,5 C=377", "N2 - 21 %%C5 c/15 C=130", "N3 - 42 %%C5 c/15 C=25"},
     "PILAR P1 — SEÇÃO TRANSVERSAL — ESC. 1:25"},
    {"TiedBothWays",
     40,
     60,
     4,
     6,
     true,
     10,
     "P12A",
     {"N1 - 16 %%C10 C=329", "N2 - 26 %%C5 c/12 C=186", "N3 - 104 %%C5 c/12 C=45",
      "N4 - 52 %%C5 c/12 C=65"},
     "PILAR P12A — SEÇÃO TRANSVERSAL — ESC. 1:10"},
    {"FourBars", 20, 20, 2, 2, false, 50, "", {}, "PILAR — SEÇÃO TRANSVERSAL — ESC. 1:50"},
    {"Wide", 80, 20, 8, 2, false, 20, "P3", {}, "PILAR P3 — SEÇÃO TRANSVERSAL — ESC. 1:20"},
};

// The texts of TABELA that share a baseline, left to right: the cells of a
// row as the sheet shows them (the empty ones are not drawn).
std::vector<std::vector<std::string>> tableLines(const ReadBack& r) {
    std::map<long, std::vector<std::pair<double, std::string>>> byLine;
    for (size_t k = 0; k < r.texts.size(); ++k)
        if (r.texts[k].layer == "TABELA")
            byLine[-std::lround(r.textBoxes[k][1] * 1000)].emplace_back(r.textBoxes[k][0],
                                                                        r.texts[k].text);
    std::vector<std::vector<std::string>> out;
    for (auto& [y, cells] : byLine) {
        std::sort(cells.begin(), cells.end());
        out.emplace_back();
        for (const auto& c : cells) out.back().push_back(c.second);
    }
    return out;
}

std::vector<std::string> drawn(std::vector<std::string> cells) {
    cells.erase(std::remove(cells.begin(), cells.end(), std::string()), cells.end());
    return cells;
}

// Cases print as their names in the test listing.
void PrintTo(const DxfCase& c, std::ostream* os) {
    *os << c.name;
}

class DxfOfARun : public ::testing::TestWithParam<DxfCase> {};
} // namespace

TEST_P(DxfOfARun, ReadBackHoldsLayersBarsAndMarks) {
    ZUREVA_NEEDS_TOOL(haveEzdxf(), "python3-ezdxf");
    const DxfCase& c = GetParam();
    Column column = Column().base(c.base).height(c.height).bars(c.barsOnBase, c.barsOnHeight);
    if (c.hooksAt45) column.hooks45();
    if (c.base == c.height) column.md(1000);
    if (c.base > c.height) column.nd(1000);
    const RecordedRun run(column);
    ASSERT_TRUE(hasArrangement(run.s));
    CadSheetOptions sheet;
    sheet.scale = c.scale;
    sheet.pilar = c.pilar;
    const ReadBack dxf = readBack(dxfOf(columnCadDrawing(run.s, kComma, sheet)));
    ASSERT_EQ(dxf.textBoxes.size(), dxf.texts.size());

    EXPECT_EQ(dxf.version, "AC1009");
    EXPECT_EQ(dxf.auditErrors, 0);
    for (const auto& l : kCadLayers) {
        ASSERT_TRUE(dxf.layers.count(l.name)) << l.name;
        EXPECT_EQ(dxf.layers.at(l.name), l.colour) << l.name;
    }

    // One circle per bar, on BARRAS, where the sketch's grid puts its
    // centre (y measured up from the bottom face), with the bar's radius.
    const auto& s = run.s;
    ASSERT_EQ(dxf.circles.size(), size_t(s.lay.TotalBars));
    std::vector<bool> matched(dxf.circles.size(), false);
    const int nb = int(s.in.BarsOnBase), nh = s.in.BarsOnHeight;
    int bars = 0;
    for (int j = 1; j <= nh; ++j)
        for (int i = 1; i <= nb; ++i) {
            if (j != 1 && j != nh && i != 1 && i != nb) continue;
            ++bars;
            const double x = s.drw.Bars.X(i, j), y = s.in.Height - s.drw.Bars.Y(i, j);
            bool found = false;
            for (size_t k = 0; k < dxf.circles.size() && !found; ++k) {
                const auto& e = dxf.circles[k];
                if (matched[k] || std::fabs(e.x - x) > 1e-6 || std::fabs(e.y - y) > 1e-6) continue;
                matched[k] = found = true;
                EXPECT_EQ(e.layer, "BARRAS");
                EXPECT_NEAR(e.r, s.det.BarDiameter / 2, 1e-9);
            }
            EXPECT_TRUE(found) << "bar " << i << "," << j;
        }
    EXPECT_EQ(bars, s.lay.TotalBars);

    // The outline at full size, 1 unit = 1 cm.
    const auto& forma = dxf.boxes.at("FORMA");
    EXPECT_EQ(dxf.counts.at("LINE FORMA"), 4);
    EXPECT_DOUBLE_EQ(forma[0], 0);
    EXPECT_DOUBLE_EQ(forma[1], 0);
    EXPECT_DOUBLE_EQ(forma[2], c.base);
    EXPECT_DOUBLE_EQ(forma[3], c.height);
    // The stirrup bends round the four corner bars and wraps the top-right
    // one further with both hooks: six bends, inner and outer face, in the
    // section and in the stirrup's own figure.
    EXPECT_EQ(dxf.counts.at("ARC ESTRIBO"), 24);
    const bool tied = s.det.ColumnTieCount > 0 || s.det.RowTieCount > 0;
    EXPECT_EQ(dxf.counts.count("LINE GRAMPOS") > 0, tied);

    // Texts 2,5 mm high on paper at the scale, dimension texts 2,0 mm.
    std::vector<std::string> marks, values;
    int titles = 0;
    for (const auto& t : dxf.texts) {
        EXPECT_NEAR(t.height, (t.layer == "COTAS" ? 0.2 : 0.25) * c.scale, 1e-9) << t.text;
        if (t.layer == "TEXTOS" && t.text.rfind("N", 0) == 0) marks.push_back(t.text);
        if (t.layer == "COTAS") values.push_back(t.text);
        titles += t.layer == "TEXTOS" && t.text == c.title;
    }
    EXPECT_EQ(titles, 1) << c.title;

    // No two texts overlap, measured by the reader.
    for (size_t i = 0; i < dxf.textBoxes.size(); ++i)
        for (size_t j = i + 1; j < dxf.textBoxes.size(); ++j) {
            const auto &a = dxf.textBoxes[i], &b = dxf.textBoxes[j];
            const double tol = 1e-6;
            EXPECT_FALSE(a[0] < b[2] - tol && b[0] < a[2] - tol && a[1] < b[3] - tol &&
                         b[1] < a[3] - tol)
                << "\"" << dxf.texts[i].text << "\" and \"" << dxf.texts[j].text << "\"";
        }

    // The bar list and the steel summary of the sheet are the schedule's.
    const BarSchedule b = barSchedule(s);
    const auto lines = tableLines(dxf);
    auto has = [&](const std::vector<std::string>& row) {
        return std::find(lines.begin(), lines.end(), drawn(row)) != lines.end();
    };
    for (const auto& row : scheduleRowTexts(b, kComma)) EXPECT_TRUE(has(row)) << row[0];
    for (const auto& row : scheduleSummaryTexts(b, kComma)) EXPECT_TRUE(has(row)) << row[0];
    EXPECT_TRUE(has({"Total", formatFixed(b.total_kg, 2, kComma)}));
    size_t positions = 0;
    for (const auto& l : lines) positions += !l.empty() && l[0].size() == 2 && l[0][0] == 'N';
    EXPECT_EQ(positions, b.rows.size());
    if (!c.marks.empty()) {
        EXPECT_EQ(marks, c.marks);
    }
    EXPECT_EQ(marks.size(), 2u + (s.det.RowTieCount > 0) + (s.det.ColumnTieCount > 0));
    // Section and stirrup dimensions, as the sketch writes them.
    const std::vector<std::string> dims{
        formatGeneral(c.base, kComma), formatGeneral(c.height, kComma),
        formatGeneral(s.det.StirrupWidth, kComma), formatGeneral(s.det.StirrupHeight, kComma)};
    EXPECT_EQ(values, dims);
}

INSTANTIATE_TEST_SUITE_P(Runs, DxfOfARun, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A text outside ASCII reaches CAD in the code page the header names.
TEST(DxfWriter, TextsInTheCodePageOfTheHeader) {
    ZUREVA_NEEDS_TOOL(haveEzdxf(), "python3-ezdxf");
    CadDrawing d;
    d.lines.push_back({CadLayer::Forma, 0, 0, 10, 0});
    d.texts.push_back({CadLayer::Textos, 0, -1, 0.25, 0, CadAlign::Left, "Seção à vista"});
    const std::string bytes = dxfOf(d);
    EXPECT_NE(bytes.find("$DWGCODEPAGE\r\n3\r\nANSI_1252\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("Se\xE7\xE3o \xE0 vista"), std::string::npos);
    const ReadBack r = readBack(bytes);
    ASSERT_EQ(r.texts.size(), 1u);
    EXPECT_EQ(r.texts[0].text, "Seção à vista");
    EXPECT_EQ(r.auditErrors, 0);
}
