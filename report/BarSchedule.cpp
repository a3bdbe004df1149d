#include "report/BarSchedule.h"

#include "model/Flags.h"

#include <algorithm>
#include <cmath>

const std::string kUnknownStirrupSteel = "aço dos estribos não informado";

const std::string kScheduleMassNote =
    "Massas calculadas com a massa por metro da tabela de bitolas do programa, a mesma do peso "
    "do aço (\"Aço (Kg)\"); o total soma os comprimentos sem arredondamento, e as linhas "
    "arredondadas podem diferir dele em 0,01 kg. Comprimentos sem emendas por traspasse, "
    "ancoragens nem perdas.";

namespace {
// "Aço CA-50A" names the class in the window; the schedule says "CA-50A".
std::string className(const SteelClass* steel) {
    if (!steel) return "aço não reconhecido";
    const std::string label = steel->label;
    const std::string prefix = "Aço ";
    return label.rfind(prefix, 0) == 0 ? label.substr(prefix.size()) : label;
}

// Tied positions of one face, as the steel weight counts them.
double tiedCount(const TieFlags& flags, double bars) {
    const int n = std::clamp(bars > 0 ? static_cast<int>(std::floor(bars)) : 0, 0, kMaxBarsPerFace);
    double count = 0;
    for (int i = 1; i <= n; ++i)
        if (flags[i] == Flag::Yes) ++count;
    return count;
}

ScheduleRow row(const std::string& mark, const std::string& steel, double diameter_cm, double count,
                double unit_cm, double massPerMetre_kgm) {
    ScheduleRow r;
    r.mark = mark;
    r.steel = steel;
    r.diameter_mm = 10 * diameter_cm;
    r.count = count;
    r.unitLength_cm = unit_cm;
    r.totalLength_m = count * unit_cm / 100;
    r.massPerMetre_kgm = massPerMetre_kgm;
    r.mass_kg = r.totalLength_m * massPerMetre_kgm;
    return r;
}
} // namespace

bool hasArrangement(const DesignState& s) {
    return s.run.ArrangementShown;
}

BarSchedule barSchedule(const DesignState& s) {
    BarSchedule b;
    const auto& in = s.in;
    const auto& d = s.det;
    const std::string barSteel = className(in.choices.Steel);
    const std::string stirrupSteel = in.choices.SameSteel ? barSteel : kUnknownStirrupSteel;

    b.rows.push_back(row("N1", barSteel, d.BarDiameter, s.lay.TotalBars, in.Length, d.BarMass));
    b.rows.push_back(
        row("N2", stirrupSteel, d.StirrupDiameter, d.StirrupCount, d.StirrupLength, d.StirrupMass));

    // A tie of the faces parallel to the height crosses the stirrup's width,
    // one of the faces parallel to the base its height; both take the hooks
    // of a tie and the bar diameter in whole centimetres. The sketch marks
    // the ties across the width N3 and those across the height N4, or N3
    // when they are the only ones.
    const double tieExtra_cm = d.TieHookLength + Int(d.BarDiameter + 0.5);
    const double acrossWidth = tiedCount(d.RowTieFlag, in.BarsOnHeight);
    const double acrossHeight = tiedCount(d.ColumnTieFlag, in.BarsOnBase);
    std::string next = "N3";
    if (acrossWidth > 0) {
        b.rows.push_back(row(next, stirrupSteel, d.StirrupDiameter, d.StirrupCount * acrossWidth,
                             d.StirrupWidth + tieExtra_cm, d.StirrupMass));
        next = "N4";
    }
    if (acrossHeight > 0)
        b.rows.push_back(row(next, stirrupSteel, d.StirrupDiameter, d.StirrupCount * acrossHeight,
                             d.StirrupHeight + tieExtra_cm, d.StirrupMass));

    for (const ScheduleRow& r : b.rows) {
        b.total_kg += r.mass_kg;
        auto same = [&](const ScheduleSummaryRow& g) {
            return g.steel == r.steel && g.diameter_mm == r.diameter_mm;
        };
        auto it = std::find_if(b.summary.begin(), b.summary.end(), same);
        if (it == b.summary.end()) {
            b.summary.push_back({r.steel, r.diameter_mm, 0, r.massPerMetre_kgm, 0});
            it = b.summary.end() - 1;
        }
        it->totalLength_m += r.totalLength_m;
        it->mass_kg += r.mass_kg;
    }

    b.concreteVolume_m3 = in.Base * in.Height * in.Length / 1e6;
    b.steelRate_kgm3 = b.concreteVolume_m3 > 0 ? b.total_kg / b.concreteVolume_m3 : 0;
    return b;
}

std::string scheduleLengthText(double length_cm, NumberStyle num) {
    return formatGeneral(roundK(length_cm, 1), num);
}

std::string scheduleDiameterText(double diameter_mm, NumberStyle num) {
    return formatGeneral(roundK(diameter_mm, 1), num);
}

std::vector<std::string> scheduleHeaders() {
    return {"Posição",
            "Bitola (mm)",
            "Quantidade",
            "Comprimento unitário (cm)",
            "Comprimento total (m)",
            "Massa (kg)"};
}

std::vector<std::string> scheduleSummaryHeaders() {
    return {"Aço", "Bitola (mm)", "Comprimento total (m)", "Massa por metro (kg/m)", "Massa (kg)"};
}

std::vector<std::vector<std::string>> scheduleRowTexts(const BarSchedule& b, NumberStyle num) {
    std::vector<std::vector<std::string>> t;
    for (const ScheduleRow& r : b.rows)
        t.push_back({r.mark, scheduleDiameterText(r.diameter_mm, num), formatGeneral(r.count, num),
                     scheduleLengthText(r.unitLength_cm, num), formatFixed(r.totalLength_m, 2, num),
                     formatFixed(r.mass_kg, 2, num)});
    return t;
}

std::vector<std::vector<std::string>> scheduleSummaryTexts(const BarSchedule& b, NumberStyle num) {
    std::vector<std::vector<std::string>> t;
    for (const ScheduleSummaryRow& g : b.summary)
        t.push_back({g.steel, scheduleDiameterText(g.diameter_mm, num),
                     formatFixed(g.totalLength_m, 2, num), formatFixed(g.massPerMetre_kgm, 3, num),
                     formatFixed(g.mass_kg, 2, num)});
    return t;
}

std::string scheduleTabSeparated(const BarSchedule& b, NumberStyle num) {
    std::string out;
    auto line = [&](const std::vector<std::string>& cells) {
        for (size_t i = 0; i < cells.size(); ++i) {
            if (i) out += '\t';
            out += cells[i];
        }
        out += '\n';
    };
    line(scheduleHeaders());
    for (const auto& r : scheduleRowTexts(b, num)) line(r);
    out += '\n';
    line(scheduleSummaryHeaders());
    for (const auto& r : scheduleSummaryTexts(b, num)) line(r);
    line({"Total", "", "", "", formatFixed(b.total_kg, 2, num)});
    out += '\n';
    line({"Volume de concreto (m³)", formatFixed(b.concreteVolume_m3, 3, num)});
    line({"Taxa de aço (kg/m³)", formatFixed(b.steelRate_kgm3, 1, num)});
    return out;
}
