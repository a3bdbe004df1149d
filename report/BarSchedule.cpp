/*
 * Builds the bar list of a designed column and turns it into text. barSchedule reads the design
 * state once and fills a BarSchedule with positions, groups by steel and diameter, and totals; the
 * functions after it work only from that result and make cells, notes and tab-separated text of
 * it. Lengths and masses stay unrounded in the structure and are rounded only when written. The
 * options travel inside the schedule, so headers and rows taken from the same b.options agree on
 * the losses column.
 */
#include "report/BarSchedule.h"

#include "model/Flags.h"
#include "model/Quantities.h"
#include "report/NominalMasses.h"

#include <algorithm>
#include <cmath>

namespace {
// "Aço CA-50A" names the class in the window; the schedule says "CA-50A".
std::string className(const SteelClass* steel) {
    // Without a recognized steel this text stands in the steel column and also serves as the group
    // key of the summary.
    if (!steel) return "aço não reconhecido";
    const std::string label = steel->label;
    const std::string prefix = "Aço ";
    // rfind with position 0 matches at the start only, so a label without the prefix is returned
    // whole.
    return label.rfind(prefix, 0) == 0 ? label.substr(prefix.size()) : label;
}

// Used only when the stirrups do not share the bars' steel. The summary compares these names as
// text, so "CA-50" from here and a bar class "CA-50A" form separate groups even at equal
// diameters.
std::string stirrupSteelName(StirrupSteel s) {
    return s == StirrupSteel::CA50 ? "CA-50" : "CA-60";
}

// Tied positions of one face, as the steel weight counts them.
double tiedCount(const TieFlags& flags, double bars) {
    // The flags are read from index 1. A count of zero or less gives no positions, a fractional
    // one is cut down (3.7 reads flags 1 to 3), and the upper limit stops the loop at
    // kMaxBarsPerFace.
    const int n = std::clamp(bars > 0 ? static_cast<int>(std::floor(bars)) : 0, 0, kMaxBarsPerFace);
    double count = 0;
    for (int i = 1; i <= n; ++i)
        if (flags[i] == Flag::Yes) ++count;
    return count;
}

// Takes lengths and diameter in cm and derives the rest: 10 pieces of 300 cm give 30 m, which the
// nominal mass per metre turns into kg. The catalogue mass is only carried along for
// scheduleRunWeightLine and does not enter mass_kg.
ScheduleRow row(const std::string& mark, const std::string& steel, double diameter_cm, double count,
                double unit_cm, double catalogueMass_kgm) {
    ScheduleRow r;
    r.mark = mark;
    r.steel = steel;
    r.diameter_mm = 10 * diameter_cm;
    r.count = count;
    r.unitLength_cm = unit_cm;
    r.totalLength_m = count * unit_cm / 100;
    r.massPerMetre_kgm = nominalMassPerMetre_kgm(r.diameter_mm);
    r.mass_kg = r.totalLength_m * r.massPerMetre_kgm;
    r.catalogueMassPerMetre_kgm = catalogueMass_kgm;
    return r;
}

// The cell of the column "Emenda" of a position.
std::string lapCell(const BarSchedule& b, const ScheduleRow& r, NumberStyle num) {
    // Only the longitudinal bars can have a lap, so the other positions keep an empty cell, which
    // holds the column in place.
    if (r.mark != "N1") return "";
    if (!b.lapIncluded) return "não incluída";
    switch (b.lap.kind) {
    case LapKind::Tension:
        return "tração, " + formatGeneral(b.lap.length_cm, num) + " cm";
    case LapKind::Compression:
        return "compressão, " + formatGeneral(b.lap.length_cm, num) + " cm";
    case LapKind::Mechanical:
        return "luva ou solda";
    case LapKind::NotComputed:
        break;
    }
    return "não calculada";
}

std::string kg(double v, NumberStyle num) {
    return formatFixed(v, 2, num);
}
} // namespace

// Only the exact text "CA-50" selects that steel; any other content, an empty one included, gives
// CA-60. A box counts as ticked only at the value 1.
ScheduleOptions scheduleOptionsOf(const BarListForm& f) {
    ScheduleOptions o;
    o.stirrupSteel = f.stirrupSteel == "CA-50" ? StirrupSteel::CA50 : StirrupSteel::CA60;
    o.lap = f.lap.value == 1;
    o.withLosses = f.withLosses.value == 1;
    return o;
}

// barSchedule does not test this itself, so it is for the caller to ask before showing a list.
bool hasArrangement(const DesignState& s) {
    return s.run.ArrangementShown;
}

// The one place the lap takes its As,calc from: the area that holds every
// design point (the zone method's where that one holds them).
double requiredSteelArea_cm2(const DesignState& s) {
    return s.res.AsRequired;
}

bool barsAllCompressed(const DesignState& s) {
    // Zone A settles the question without looking at the neutral axis.
    if (s.res.ZoneCode == ZoneKind::A) return true;
    // The concrete alone (zone O) with the neutral axis past the far layer.
    return s.in.Nd > 0 && s.an.BetaX >= 1 - s.der.DPrimeRatio;
}

// The lap is worked out first because it lengthens N1, and the summary comes last because it adds
// up finished rows. N1 and N2 are always present and come first, then the ties across the width,
// then those across the height; the CAD marks find their targets by this position, so the order
// must hold.
BarSchedule barSchedule(const DesignState& s, const ScheduleOptions& options) {
    BarSchedule b;
    b.options = options;
    const auto& in = s.in;
    const auto& d = s.det;
    const std::string barSteel = className(in.choices.Steel);
    const std::string stirrupSteel =
        in.choices.SameSteel ? barSteel : stirrupSteelName(options.stirrupSteel);

    double barLength_cm = in.Length;
    if (options.lap) {
        LapInputs li;
        // The state holds the diameter in cm and the lap takes mm: 1.25 becomes 12.5.
        li.diameter_mm = 10 * d.BarDiameter;
        li.surface = barSurfaceOf(in.choices.Steel ? in.choices.Steel->label : nullptr);
        // From kgf/cm² to MPa, 5000 becomes 500; a missing steel passes 0.
        li.fyk_MPa = in.choices.Steel ? in.choices.Steel->fyk_kgfcm2 / 10.0 : 0;
        li.gammaS = in.GammaS;
        li.fck_MPa = in.Fck / 10; // 1 MPa = 10 kgf/cm², as the unit table takes it
        li.gammaC = in.GammaC;
        li.asCalc_cm2 = requiredSteelArea_cm2(s);
        li.asEff_cm2 = s.res.AsEffective;
        li.allCompressed = barsAllCompressed(s);
        b.lapIncluded = true;
        b.lap = lapSplice(li);
        // Added whatever the kind of lap, so a kind without a lap leaves N1 at the column length
        // only if its length is 0. A 300 cm column with a 45 cm lap lists bars of 345 cm.
        barLength_cm += b.lap.length_cm;
    }
    b.rows.push_back(row("N1", barSteel, d.BarDiameter, s.lay.TotalBars, barLength_cm, d.BarMass));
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
        // Each stirrup level repeats the ties: 20 stirrups with 2 tied layers make 40 pieces.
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
            // Exact comparison of the diameters works for stirrups and ties because their rows
            // derive from the same StirrupDiameter.
            return g.steel == r.steel && g.diameter_mm == r.diameter_mm;
        };
        auto it = std::find_if(b.summary.begin(), b.summary.end(), same);
        if (it == b.summary.end()) {
            // A new group starts with zero length and mass, since the lines below add its first
            // row as they do the later ones. push_back may move the elements, so the iterator is
            // taken again.
            b.summary.push_back({r.steel, r.diameter_mm, 0, r.massPerMetre_kgm, 0});
            it = b.summary.end() - 1;
        }
        it->totalLength_m += r.totalLength_m;
        it->mass_kg += r.mass_kg;
    }

    b.runWeight_kg = d.SteelWeight;
    // The concrete takes the column length alone, while total_kg in the rate below includes the
    // lap when the options ask for it.
    b.concreteVolume_m3 = concreteVolume_m3(in.Base, in.Height, in.Length);
    b.steelRate_kgm3 = steelRate_kgm3(b.total_kg, b.concreteVolume_m3);
    return b;
}

// Rounds the text only; the total length of a row comes from the full value, not from the figure
// shown here.
std::string scheduleLengthText(double length_cm, NumberStyle num) {
    return formatGeneral(roundK(length_cm, 1), num);
}

std::string scheduleDiameterText(double diameter_mm, NumberStyle num) {
    return formatGeneral(roundK(diameter_mm, 1), num);
}

std::string scheduleMassNote(const BarSchedule& b, NumberStyle num) {
    std::string t = "Massas por metro nominais da NBR 7480; o total soma os comprimentos sem "
                    "arredondamento, e as linhas arredondadas podem diferir dele em 0,01 kg.";
    bool odd = false, thinCa50 = false;
    for (const ScheduleSummaryRow& g : b.summary) {
        odd = odd || !isNbr7480Diameter(g.diameter_mm);
        // The tolerance absorbs the residue of the conversion from cm to mm. The steel is tested
        // by its beginning, so a name with a class letter after "CA-60" passes too.
        thinCa50 =
            thinCa50 || (std::abs(g.diameter_mm - 5) < 1e-6 && g.steel.rfind("CA-60", 0) != 0);
    }
    if (odd)
        t += " A bitola de " + scheduleDiameterText(22.5, num) +
             " mm não é da NBR 7480: sua massa é a nominal, π·φ²/4 × 7 850 kg/m³ (" +
             formatFixed(nominalMassPerMetre_kgm(22.5), 3, num) + " kg/m).";
    if (thinCa50) t += " A NBR 7480 só prevê a bitola de 5 mm em CA-60.";
    if (!b.lapIncluded)
        t += " Comprimentos sem emendas por traspasse, ancoragens nem perdas.";
    else
        t += " O comprimento de N1 inclui a emenda; sem ancoragens nem perdas.";
    if (b.options.withLosses)
        t += " A coluna com perdas acrescenta " + formatGeneral(100 * kScheduleLosses, num) +
             " % às massas, para o corte e a dobra.";
    return t;
}

std::string scheduleRunWeightLine(const BarSchedule& b, NumberStyle num) {
    std::string masses;
    for (const ScheduleRow& r : b.rows) {
        const std::string m = scheduleDiameterText(r.diameter_mm, num) +
                              " mm: " + formatFixed(r.catalogueMassPerMetre_kgm, 3, num) + " kg/m";
        // Stirrups and ties share a diameter and would repeat the same entry, so it is added once.
        // The search covers the mass as well as the diameter: "5 mm" alone would also be found
        // inside "12,5 mm".
        if (masses.find(m) == std::string::npos) masses += (masses.empty() ? "" : "; ") + m;
    }
    // The lap is named as a cause of the difference only when it added length, not merely because
    // the option is on.
    return "\"Aço (Kg)\" da janela: " + kg(b.runWeight_kg, num) +
           " kg, pesados com as massas por metro do catálogo do cálculo (" + masses +
           ") e sem emendas; esta lista pesa com as massas nominais da NBR 7480" +
           (b.lapIncluded && b.lap.length_cm > 0 ? " e inclui a emenda de N1" : "") + ": " +
           kg(b.total_kg, num) + " kg.";
}

std::string scheduleLapLine(const BarSchedule& b, NumberStyle num) {
    // Tested before the kind, because without the option barSchedule never fills b.lap.
    if (!b.lapIncluded) return "Emenda de N1 não incluída na lista.";
    const LapSplice& l = b.lap;
    const auto g1 = [&](double v) { return formatFixed(v, 1, num); };
    switch (l.kind) {
    case LapKind::Mechanical:
        return "N1 sem emenda por traspasse (φ > 32 mm, NBR 6118:2003, 9.5.2.1): emenda por "
               "luva ou solda.";
    case LapKind::NotComputed:
        return "Emenda de N1 não calculada: os materiais não dão um comprimento finito.";
    case LapKind::Tension:
        // The sentence follows the calculation from lb to lb,nec to l0t, then gives length_cm, the
        // figure barSchedule added to N1.
        return "Emenda de N1 por traspasse de tração (NBR 6118:2003, 9.5.2.2.1): lb = " +
               g1(l.lb_cm) + " cm, lb,nec = " + g1(l.lbNec_cm) +
               " cm, l0t = " + formatFixed(l.alpha0t, 1, num) + " × lb,nec = " + g1(l.l0Exact_cm) +
               " cm; " + formatGeneral(l.length_cm, num) + " cm incluídos no comprimento de N1.";
    case LapKind::Compression:
        return "Emenda de N1 por traspasse de compressão (NBR 6118:2003, 9.5.2.3), todas as "
               "barras comprimidas: lb = " +
               g1(l.lb_cm) + " cm, lb,nec = " + g1(l.lbNec_cm) + " cm, l0c = " + g1(l.l0Exact_cm) +
               " cm; " + formatGeneral(l.length_cm, num) + " cm incluídos no comprimento de N1.";
    }
    // Reached only by a value outside the four kinds, since each case returns.
    return {};
}

// The order here must match the cells of scheduleRowTexts, which are placed by index alone.
std::vector<std::string> scheduleHeaders(const ScheduleOptions& o) {
    std::vector<std::string> h{"Posição",
                               "Aço",
                               "Bitola (mm)",
                               "Quantidade",
                               "Comprimento unitário (cm)",
                               "Emenda",
                               "Comprimento total (m)",
                               "Massa (kg)"};
    // The percentage is fixed text here and in the summary headers, while the masses and the note
    // use kScheduleLosses; a change of the constant must reach these strings too.
    if (o.withLosses) h.push_back("Massa com perdas (+10 %) (kg)");
    return h;
}

std::vector<std::string> scheduleSummaryHeaders(const ScheduleOptions& o) {
    std::vector<std::string> h{"Aço", "Bitola (mm)", "Comprimento total (m)",
                               "Massa por metro (kg/m)", "Massa (kg)"};
    if (o.withLosses) h.push_back("Massa com perdas (+10 %) (kg)");
    return h;
}

std::vector<std::vector<std::string>> scheduleRowTexts(const BarSchedule& b, NumberStyle num) {
    std::vector<std::vector<std::string>> t;
    for (const ScheduleRow& r : b.rows) {
        t.push_back({r.mark, r.steel, scheduleDiameterText(r.diameter_mm, num),
                     formatGeneral(r.count, num), scheduleLengthText(r.unitLength_cm, num),
                     lapCell(b, r, num), formatFixed(r.totalLength_m, 2, num), kg(r.mass_kg, num)});
        // Must come before the warning below, while t.back() is still the row of this position.
        // The factor applies to the unrounded mass.
        if (b.options.withLosses) t.back().push_back(kg(r.mass_kg * (1 + kScheduleLosses), num));
        // Exactly 1200 cm gives no warning. The lap counts: an 1180 cm column with a 45 cm lap
        // reaches 1225 cm and is flagged.
        if (r.unitLength_cm > kCommercialBar_cm)
            t.push_back({r.mark + " — barras comerciais de 12 m: prever emenda"});
    }
    return t;
}

std::vector<std::vector<std::string>> scheduleSummaryTexts(const BarSchedule& b, NumberStyle num) {
    std::vector<std::vector<std::string>> t;
    for (const ScheduleSummaryRow& g : b.summary) {
        t.push_back({g.steel, scheduleDiameterText(g.diameter_mm, num),
                     formatFixed(g.totalLength_m, 2, num), formatFixed(g.massPerMetre_kgm, 3, num),
                     kg(g.mass_kg, num)});
        if (b.options.withLosses) t.back().push_back(kg(g.mass_kg * (1 + kScheduleLosses), num));
    }
    // The three blanks keep the total mass under the mass column; the losses cell then follows as
    // in the group rows.
    t.push_back({"Total", "", "", "", kg(b.total_kg, num)});
    if (b.options.withLosses) t.back().push_back(kg(b.total_kg * (1 + kScheduleLosses), num));
    return t;
}

std::string scheduleTabSeparated(const BarSchedule& b, NumberStyle num) {
    std::string out;
    // Tabs go between cells only and each row ends in a newline, so a one-cell row carries no tab.
    // Cells are written as they are, without quoting.
    auto line = [&](const std::vector<std::string>& cells) {
        for (size_t i = 0; i < cells.size(); ++i) {
            if (i) out += '\t';
            out += cells[i];
        }
        out += '\n';
    };
    line(scheduleHeaders(b.options));
    for (const auto& r : scheduleRowTexts(b, num)) line(r);
    // A blank line separates the blocks: positions, summary, concrete figures and closing
    // sentences.
    out += '\n';
    line(scheduleSummaryHeaders(b.options));
    for (const auto& r : scheduleSummaryTexts(b, num)) line(r);
    out += '\n';
    line({"Volume de concreto (m³)", formatFixed(b.concreteVolume_m3, 3, num)});
    line({"Taxa de aço (kg/m³)", formatFixed(b.steelRate_kgm3, 1, num)});
    out += '\n';
    line({scheduleLapLine(b, num)});
    line({scheduleRunWeightLine(b, num)});
    return out;
}
