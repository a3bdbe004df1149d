/*
 * Turns the state of a finished design run into the calculation report, a MemorialDocument of
 * titled sections made of tables, paragraphs, figures and one verdict block. buildMemorial() hands
 * the input to a Builder, whose build() fills the header and then calls one method per section in
 * the order of the pages. The section methods read the same run state, form texts and dialog log,
 * change none of them, and pass numbers to the document as finished text with a decimal comma.
 * Forces arrive in kgf and kgf·cm and stresses in kgf/cm², so the divisions by 10, 100 and 10000
 * in the rows are unit conversions and not part of the design. The results are taken as the run
 * left them; little more than ratios, nominal bar areas and verdict texts is worked out here.
 */
#include "report/Memorial.h"

#include "model/Flags.h"
#include "report/BarSchedule.h"
#include "report/MemorialWording.h"
#include "report/RuleRows.h"
#include "run/CombinationTable.h"
#include "run/DesignPoints.h"

#include <algorithm>
#include <cmath>

#ifndef ZUREVA_VERSION
// Fallback for a build that does not define the macro. Its value is appended to a std::string, so
// a definition given from outside has to be a quoted string as well.
#define ZUREVA_VERSION "1.0"
#endif

// The short mark is the opening words of the full sentence below; a change of wording has to be
// made in both.
const std::string kOutdatedMark = "Resultados desatualizados";
const std::string kOutdatedResults =
    "Resultados desatualizados: os dados da janela foram alterados depois deste cálculo.";

// The first literal is wrapped in std::string because two plain literals cannot be joined with +.
std::string programNameAndVersion() {
    return std::string("Ortelan Zureva ") + ZUREVA_VERSION;
}

// Area of a full circle, π·d²/4, with the diameter in cm: a 2 cm bar gives 3.14 cm². The report
// prints the total of these areas beside the area from the program's catalogue, so the two must
// not be exchanged.
double nominalBarArea_cm2(double diameter_cm) {
    return 3.14159265358979323846 * diameter_cm * diameter_cm / 4;
}

// A denominator of zero or less means that no standard scale was found, and the words replace the
// ratio. A value of 25 gives "escala 1:25".
std::string drawingScaleStatement(int denominator) {
    if (denominator <= 0) return "fora de escala: nenhuma escala padrão cabe na página";
    return "escala 1:" + std::to_string(denominator);
}

namespace {
const char* const kAtende = "atende";
const char* const kNaoAtende = "não atende";

// Builds one document from one input. The helpers at the top turn values into text; the section
// methods below them depend on the input and not on each other's results, apart from
// arrangement(), designPoints() and combinations(), which supply tables to their sections.
class Builder {
  public:
    // The references are bound to parts of the parameter and not to in_, so the order of
    // initialisation has no effect on them.
    explicit Builder(const MemorialInput& in) : in_(in), s_(in.state), f_(in.form), num_(kComma) {}

    // The order of the calls gives the order of the pages, but the numbers "1." to "9." are
    // written by hand in each section's title, with the summary left without one. A section added,
    // removed or moved here needs the later titles renumbered.
    MemorialDocument build() {
        MemorialDocument doc;
        auto& h = doc.header;
        h.program = programNameAndVersion();
        h.title = "Memorial de cálculo";
        h.subtitle = "Pilar de seção retangular à flexão composta normal, armadura simétrica "
                     "distribuída no perímetro";
        h.inputFile = in_.inputFileName.empty() ? "sem arquivo" : in_.inputFileName;
        h.dateTime = in_.dateTime;
        h.id = in_.id;
        h.outdated = in_.outdated;
        doc.sections.push_back(summary());
        doc.sections.push_back(data());
        doc.sections.push_back(reducedForces());
        doc.sections.push_back(design());
        doc.sections.push_back(detailing());
        doc.sections.push_back(independentCheck());
        doc.sections.push_back(drawing());
        doc.sections.push_back(schedule());
        doc.sections.push_back(scope());
        doc.sections.push_back(signature());
        // The figure blocks hold a kind and a caption and no values, while the check and the
        // schedule options are passed on beside the sections.
        doc.check = in_.check;
        doc.schedule = in_.schedule;
        return doc;
    }

  private:
    std::string f(double v, int decimals) const { return formatFixed(v, decimals, num_); }
    std::string g(double v) const { return formatGeneral(v, num_); }
    // Shortest text of a value rounded to k decimals: lengths, diameters.
    std::string gk(double v, int k) const { return formatGeneral(roundK(v, k), num_); }
    // Takes a diameter in cm and prints it in mm with at most one decimal: 1.25 becomes "12,5 mm"
    // and 2.0 becomes "20 mm". Rounding comes before the shortest text is made, or the binary
    // error of the product by ten could show up as a long tail of digits.
    std::string mm(double cm) const { return gk(10 * cm, 1) + " mm"; }
    static std::string verdict(bool ok) { return ok ? kAtende : kNaoAtende; }

    // Common frame of the value tables. A row added to one of them needs five cells in the order
    // of the headers, with an empty string where there is no symbol, unit or item; widths and
    // align likewise have one entry per header.
    static MemorialTable valueTable(const std::string& caption) {
        MemorialTable t;
        t.caption = caption;
        t.headers = {"Grandeza", "Símbolo", "Valor", "Unidade", "Item"};
        t.widths = {4.4, 2.9, 2.6, 1.2, 1.3};
        t.align = {CellAlign::Left, CellAlign::Left, CellAlign::Right, CellAlign::Left,
                   CellAlign::Left};
        return t;
    }

    // A steel class that was not recognised leaves a null pointer and is worded as diagram A, the
    // same as any class whose law is not B.
    const char* steelLawText() const {
        const SteelClass* c = s_.in.choices.Steel;
        return c && c->law == SteelLaw::B ? "B (encruado a frio)" : "A (laminado a quente)";
    }

    // Without a recognised class, the text of the form is printed and marked as not recognised.
    // Otherwise a leading "Aço " is dropped, so "Aço CA-50A" reads "CA-50A". Searching with rfind
    // from position 0 matches the prefix at the start and nowhere else, and prefix.size() counts
    // bytes, which stays right although "ç" may take more than one.
    std::string steelName() const {
        const SteelClass* c = s_.in.choices.Steel;
        if (!c) return f_.steelClass + " (não reconhecido)";
        const std::string label = c->label, prefix = "Aço ";
        return label.rfind(prefix, 0) == 0 ? label.substr(prefix.size()) : label;
    }

    // The normative case leaves the switch and shares the last return with any value outside the
    // enumeration, so a text comes back on every path. There is no default label, which lets a
    // compiler warn when a new mode has no case.
    std::string stirrupModeText() const {
        switch (s_.in.choices.Stirrups) {
        case StirrupMode::Preset:
            return "pré-definido (" + f_.presetStirrupDiameter + ")";
        case StirrupMode::LeastSteel:
            return "mais econômico";
        case StirrupMode::Manual:
            return "definido manualmente";
        case StirrupMode::Normative:
            break;
        }
        return "o da norma (nenhuma opção marcada)";
    }

    // Follows the same pattern as stirrupModeText(): an unset hook kind falls to the last return
    // and is reported as not informed.
    std::string hooksText() const {
        switch (s_.in.choices.Hooks) {
        case HookKind::At45:
            return "45° ou semicirculares";
        case HookKind::At90:
            return "90°";
        case HookKind::Unset:
            break;
        }
        return "não informados";
    }

    // Typed in a box of the window: the number with the comma, the unit as
    // SI writes it.
    static std::string typed(const std::string& text, const std::string& unit) {
        return withDecimalComma(text) + " " + siUnit(unit);
    }

    // A relative depth this large marks the whole section in uniform compression and is not a real
    // position. design() tests it before printing x = βx·h, which for a height of 50 cm would
    // otherwise read at least 500000 cm.
    bool uniformCompression() const { return s_.an.BetaX >= 10000; }

    // Number of bars times the nominal area of one: 8 bars of 1.6 cm give 8 × 2.01 = 16.08 cm². It
    // is printed next to AsEffective, which uses the catalogue's areas, so a small difference
    // between the two is expected.
    double nominalSteelArea_cm2() const {
        return s_.lay.TotalBars * nominalBarArea_cm2(s_.det.BarDiameter);
    }

    // Every rule the arrangement does not meet and every message of the
    // run, for the first page.
    std::vector<std::string> unmetItems() {
        // Three sources are joined in a fixed order: unmet detailing rules, messages of the run,
        // and design points that the section does not resist. The result does more than fill the
        // list: summary() reports the design as meeting the rules only when it comes back empty.
        std::vector<std::string> out;
        for (const RuleRow& row : ruleRows(s_.verdict.rules, num_))
            if (!row.met)
                out.push_back(row.check + (row.item.empty() ? "" : " (item " + row.item + ")") +
                              ": " + row.value + "; " + row.limit);
        // A plain message counts in every case, a cover question only when it was answered with
        // the choice to ignore it. The answer is compared as a whole text, so a change in the
        // wording of that choice would silently drop such entries from the list.
        for (const RunDialogEntry& e : in_.log.entries)
            if (e.kind == RunDialogKind::Message ||
                (e.kind == RunDialogKind::Cover && e.answer == "2 - Ignorar"))
                out.push_back(memorialText(e.text) +
                              (e.item.empty() ? "" : " — " + itemWith2003(e.item)));
        // The utilisation is rounded to two decimals before it is compared with 1.01: 1.014
        // becomes 1.01 and is accepted, 1.016 becomes 1.02 and is listed. The condition is written
        // as a negated <= so that a NaN, for which every comparison is false, is listed too.
        // Points that were not checked are passed over.
        for (const DesignPoint& p : s_.verdict.points)
            if (p.checked && !(roundK(p.eta, 2) <= 1.01))
                out.push_back(pointText(p) + ": η = " + f(p.eta, 2) +
                              " > 1 — a seção não resiste a este ponto de cálculo");
        // A message a repeated pass showed again is listed once.
        std::vector<std::string> once;
        // Keeps the first appearance of each line and the order of the list. The search has to
        // come before the move, since a moved string has no defined content; the loop takes a
        // non-const reference to allow that move.
        for (std::string& line : out)
            if (std::find(once.begin(), once.end(), line) == once.end())
                once.push_back(std::move(line));
        return once;
    }

    // Collects what the reader should know but what does not count against the design: these lines
    // do not enter the verdict's meets flag. Messages and ignored cover questions are left to
    // unmetItems(). For a required moment the answer given is added to the text.
    std::vector<std::string> noticeLines() const {
        std::vector<std::string> out;
        for (const RunDialogEntry& e : in_.log.entries)
            if (e.kind == RunDialogKind::Notice || e.kind == RunDialogKind::RequiredMoment)
                out.push_back(memorialText(e.text) + (e.kind == RunDialogKind::RequiredMoment
                                                          ? " Resposta: " + e.answer
                                                          : std::string()));
        // The second-order result may be absent, so it is tested before use. Its notices appear
        // here on the first page and again, in a table with their items, in design().
        if (in_.secondOrder)
            for (const auto& [text, item] : in_.secondOrder->notices)
                out.push_back(memorialText(text) + (item.empty() ? "" : " (" + item + ")"));
        // The reservation is stored in the form that follows a dash in other sentences. Here it
        // starts a line, so its first byte is replaced by a capital "R"; this holds as long as the
        // text begins with a one-byte "r". The test for an empty text keeps substr(1) from
        // starting past the end.
        if (!s_.verdict.ressalva.empty())
            out.push_back("R" + memorialText(s_.verdict.ressalva).substr(1));
        return out;
    }

    // A design point in words: "direção da altura, γn·Nd = 400,00 kN, Md = 10000,00 kN·cm".
    std::string pointText(const DesignPoint& p) const {
        // The combination is named only when the input holds further ones; with a single set of
        // forces the name would tell nothing.
        const std::string combination =
            s_.in.MoreCombinations.empty()
                ? std::string()
                : "Combinação " + combinationNameOf(s_.in, p.combination) + ", ";
        // An oblique point has a moment in both directions and returns early with the two
        // components. Dividing by 100 turns kgf into kN and kgf·cm into kN·cm, with 1 kgf taken as
        // 10 N: 40000 kgf reads 400,00 kN.
        if (p.direction == DesignDirection::Oblique)
            return combination + "flexão oblíqua (γn·Nd = " + f(p.nd_kgf / 100, 2) +
                   " kN, Mh = " + f(p.mh_kgfcm / 100, 2) +
                   " kN·cm, Mb = " + f(p.mb_kgfcm / 100, 2) + " kN·cm)";
        const std::string direction =
            p.direction == DesignDirection::Height ? "direção da altura" : "direção da base";
        // Without a combination in front, the direction starts the text and gets a capital letter;
        // after a combination it stays in lower case. Replacing one byte is enough because "d" is
        // plain ASCII.
        return (combination.empty() ? "D" + direction.substr(1) : combination + direction) +
               " (γn·Nd = " + f(p.nd_kgf / 100, 2) + " kN, Md = " + f(p.md_kgfcm / 100, 2) +
               " kN·cm)";
    }

    // The governing point of the verdict, with its utilization and MRd.
    std::string governingText() const {
        const auto& v = s_.verdict;
        // The governing index is valid only when a point was chosen. A negative index, or one past
        // the end of the list, gives the sentence about unchecked points and keeps the access
        // below in range.
        if (v.governing < 0 || v.governing >= int(v.points.size()))
            return "pontos de cálculo não verificados (sem arranjo adotado)";
        const DesignPoint& p = v.points[v.governing];
        std::string point = pointText(p);
        point[0] = 'd'; // "direção ...", inside the sentence
        // For an axial case the words "caso axial" take the place of the resisting moment, as
        // designPoints() prints a dash in its MRd column.
        return "η = " + f(p.eta, 2) + " — " + point +
               (p.axialCase ? std::string(", caso axial")
                            : ", MRd = " + f(p.mrd_kgfcm / 100, 2) + " kN·cm");
    }

    // --------------------------------------------------------------- Resumo
    MemorialSection summary() {
        MemorialSection sec{"Resumo", {}};
        const auto& d = s_.det;
        MemorialTable t;
        t.caption = "Resumo do dimensionamento";
        t.headers = {"Dado", "Valor"};
        t.widths = {1.3, 3};
        t.align = {CellAlign::Left, CellAlign::Left};
        std::string ties;
        // The schedule gives the total count of the ties N3 and N4, and the division gives the
        // number at each stirrup: 42 pieces over 21 stirrups read "2 por estribo". The lower bound
        // of 1 avoids a division by zero when no stirrup was placed. The schedule options are not
        // passed here because just the marks and counts are read.
        for (const ScheduleRow& r : barSchedule(s_).rows)
            if (r.mark == "N3" || r.mark == "N4")
                ties += (ties.empty() ? "" : "; ") + r.mark + ": " +
                        g(r.count / std::max(d.StirrupCount, 1.0)) + " por estribo";
        // The identification stands in its own table just above.
        t.rows = {
            {"Seção", g(s_.in.Base) + " × " + g(s_.in.Height) + " cm, comprimento " +
                          g(s_.in.Length) + " cm, fck = " + f(s_.in.Fck / 10, 1) + " MPa, " +
                          steelName()},
            {"Esforços de cálculo", "Nd = " + f(s_.in.Nd / 100, 2) +
                                        " kN; Md = " + f(s_.in.Md / 100, 2) +
                                        " kN·cm (γn = " + f(s_.der.GammaN, 2) + ")"},
            {"Armadura longitudinal", "N1: " + g(s_.lay.TotalBars) + " × φ " + mm(d.BarDiameter) +
                                          " (" + g(s_.in.BarsOnBase) +
                                          " barras em cada face "
                                          "paralela à base, " +
                                          g(s_.in.BarsOnHeight) + " camadas)"},
            {"Estribos", "N2: φ " + mm(d.StirrupDiameter) + " c/ " + g(d.StirrupSpacing) + " cm" +
                             (ties.empty() ? "" : "; grampos " + ties)},
            {"As,calc (teórica)",
             f(s_.res.AsTheoretical, 2) + " cm² (método das zonas de solicitação)"},
            {"As,req", f(s_.res.AsRequired, 2) + " cm² (resiste a todos os pontos de cálculo)"},
            {"As,ef", f(s_.res.AsEffective, 2) + " cm² (áreas do catálogo do programa); " +
                          f(nominalSteelArea_cm2(), 2) + " cm² (áreas nominais da NBR 7480)"},
            {"Aproveitamento governante", governingText()},
            {"Situação final do cálculo",
             std::string(s_.run.ErrorFlag == Flag::No ? "Ok" : "erro") +
                 (s_.verdict.ressalva.empty() ? "" : " — " + memorialText(s_.verdict.ressalva))},
        };
        sec.blocks.push_back(t);
        MemorialVerdict v;
        v.unmet = unmetItems();
        v.notices = noticeLines();
        // Both conditions are needed: a run may end without the error flag and still leave unmet
        // rules, ignored questions or overloaded points. The list of unmet items has to be filled
        // before this line.
        v.meets = s_.run.ErrorFlag == Flag::No && v.unmet.empty();
        sec.blocks.push_back(v);
        return sec;
    }

    // --------------------------------------------------- Responsabilidade
    MemorialSection signature() const {
        MemorialSection sec{"9. Responsabilidade técnica", {}};
        // Blank identification fields are replaced by words, so that an omission is visible on the
        // page. The header receives the identification as it was entered, without this
        // replacement.
        auto value = [](const std::string& v) {
            return v.empty() ? std::string("não informado") : v;
        };
        sec.blocks.push_back(
            MemorialSignature{value(in_.id.responsavel), value(in_.id.crea), value(in_.id.art)});
        return sec;
    }

    // ------------------------------------------------------------- 1. Dados
    MemorialSection data() const {
        MemorialSection sec{"1. Dados", {}};
        const auto& in = s_.in;
        const auto& der = s_.der;
        const auto& d = s_.det;

        MemorialTable geo = valueTable("Geometria e arranjo");
        // The distance d' is rounded to four decimals and then printed in its shortest form, so an
        // automatic value does not show binary noise. Its label tells whether the program derived
        // it from the cover or the user gave it.
        geo.rows = {
            {"Base da seção", "b", g(in.Base), "cm", ""},
            {"Altura da seção (plano da flexão)", "h", g(in.Height), "cm", ""},
            {"Comprimento do pilar", "l", g(in.Length), "cm", ""},
            {"Área da seção de concreto", "Ac = b·h", g(der.Ac), "cm²", ""},
            {"Barras em cada face paralela à base", "nb", g(in.BarsOnBase), "", ""},
            {"Barras em cada face paralela à altura (camadas)", "nh", g(in.BarsOnHeight), "", ""},
            {std::string("Face ao centro das barras mais próximas") +
                 (in.choices.AutomaticDPrime ? " (automático, pelo cobrimento)" : ""),
             "d'", gk(in.DPrime, 4), "cm", ""},
        };
        sec.blocks.push_back(geo);

        MemorialTable mat = valueTable("Materiais e coeficientes");
        // Stresses are held in kgf/cm² and divided by 10 for MPa, so 250 reads 25,0 MPa. The typed
        // text stands in the label, which lets the reader compare the entry with its converted
        // value. The factor 0.85 goes through g() to appear with the decimal comma, like the
        // computed numbers.
        mat.rows = {
            {"Resistência característica do concreto (digitada: " + typed(f_.fck.text, f_.fckUnit) +
                 ")",
             "fck", f(in.Fck / 10, 1), "MPa", "8.2.1"},
            {"Resistência de cálculo do concreto", "fcd = fck/γc", f(der.Fcd / 10, 2), "MPa", ""},
            {"Tensão de cálculo do bloco de compressão", "σcd = " + g(0.85) + "·fcd",
             f(der.SigmaCd / 10, 2), "MPa", ""},
            {std::string("Aço, diagrama ") + steelLawText(), "", steelName(), "", ""},
            {"Resistência característica do aço", "fyk", f(der.Fyk / 10.0, 0), "MPa", ""},
            {"Resistência de cálculo do aço", "fyd = fyk/γs", f(der.Fyd / 10, 2), "MPa", ""},
            {"Módulo de elasticidade do aço (digitado: " + typed(f_.es.text, f_.esUnit) + ")", "Es",
             f(in.Es / 10, 0), "MPa", ""},
            {"Deformação de escoamento de cálculo", "εyd", f(der.EpsYd, 3), "‰", ""},
            {"Coeficiente de ponderação da resistência do concreto", "γc", g(in.GammaC), "",
             "Tabela 12.1"},
            {"Coeficiente de ponderação da resistência do aço", "γs", g(in.GammaS), "",
             "Tabela 12.1"},
            {"Coeficiente adicional (menor dimensão " + g(d.SmallerDimension) + " cm)", "γn",
             f(der.GammaN, 2), "", "13.2.3"},
        };
        mat.note = "Unidades do programa: 1 kgf = 10 N; 1 MPa = 10 kgf/cm².";
        sec.blocks.push_back(mat);

        MemorialTable cover = valueTable("Cobrimento, agregado e precisão");
        const ExposureClass* e = in.choices.Exposure;
        // When the exposure class was not recognised its pointer is null: the form's text then
        // stands for the label and a dash for the minimum cover. The nominal cover still comes
        // from the detailing state.
        cover.rows = {
            {"Classe de agressividade ambiental", "", e ? e->label : f_.exposureClass, "",
             "Tabela 7.1"},
            {"Cobrimento mínimo da classe", "cmín", e ? g(e->minCover_cm) : "—", "cm",
             "Tabela 7.2"},
            {std::string("Tolerância de execução (") +
                 (in.choices.ExecutionTolerance == 1 ? "obras correntes" : "controle rígido") + ")",
             "Δc", g(d.CoverTolerance), "cm", "7.4.7"},
            {"Cobrimento nominal", "cnom = cmín + Δc", g(d.NominalCover), "cm", "7.4.7"},
            {"Dimensão máxima do agregado graúdo", "dmáx", g(in.MaxAggregate), "cm", "7.4.7.6"},
            {"Tolerância do cálculo iterativo da linha neutra", "", g(in.Precision), "", ""},
            {"Estribo", "", stirrupModeText(), "", ""},
            {"Estribos e barras do mesmo tipo de aço", "", in.choices.SameSteel ? "sim" : "não", "",
             ""},
            {"Ganchos dos estribos", "", hooksText(), "", ""},
        };
        sec.blocks.push_back(cover);

        MemorialTable forces;
        forces.caption = "Esforços de cálculo";
        forces.headers = {"Esforço", "Digitado", "kN, kN·m", "kgf, kgf·cm"};
        forces.widths = {4.0, 3.0, 2.6, 2.8};
        forces.align = {CellAlign::Left, CellAlign::Left, CellAlign::Right, CellAlign::Right};
        const double gn = der.GammaN;
        // The first two rows show the forces as entered and converted, the last two the same
        // forces times γn, which are the ones the zone method divides into ν and μ. Moments go
        // from kgf·cm to kN·m by 10000, so 1000000 kgf·cm reads 100,00 kN·m; the summary prints
        // the same moment in kN·cm, dividing by 100.
        forces.rows = {
            {"Força normal (compressão positiva) Nd", typed(f_.nd.text, f_.forceUnit),
             f(in.Nd / 100, 2) + " kN", f(in.Nd, 0) + " kgf"},
            {"Momento fletor Md", typed(f_.md.text, f_.momentUnit), f(in.Md / 10000, 2) + " kN·m",
             f(in.Md, 0) + " kgf·cm"},
            {"γn·Nd", "", f(gn * in.Nd / 100, 2) + " kN", f(gn * in.Nd, 0) + " kgf"},
            {"γn·Md", "", f(gn * in.Md / 10000, 2) + " kN·m", f(gn * in.Md, 0) + " kgf·cm"},
        };
        sec.blocks.push_back(forces);
        return sec;
    }

    // ---------------------------------------------- 2. Esforços reduzidos
    MemorialSection reducedForces() const {
        MemorialSection sec{"2. Esforços reduzidos", {}};
        MemorialTable t = valueTable("Esforços reduzidos do método das zonas de solicitação");
        t.rows = {
            {"Força normal reduzida (zonas de solicitação)", "ν = γn·Nd / (Ac·" + g(0.85) + "·fcd)",
             f(s_.der.Nu, 4), "", ""},
            {"Momento reduzido (zonas de solicitação)", "μ = γn·Md / (Ac·h·" + g(0.85) + "·fcd)",
             f(s_.der.Mu, 4), "", ""},
        };
        // Only when the check had a force to divide: no "0,0000" for a check
        // that did not need it.
        const bool nu2 = in_.secondOrder && in_.secondOrder->nu;
        // The flag covers both the second-order result and its ν₂, so the dereference below has a
        // value. The two forces differ by γn and by 0.85: with γn = 1, a force of 0.85·Ac·fcd
        // gives ν = 1 but ν₂ = 0.85. The closing paragraph mentions ν₂ under the same flag, to
        // stay in step with the table.
        if (nu2)
            t.rows.push_back({"Força normal adimensional da verificação de 2ª ordem",
                              "ν₂ = Nd / (Ac·fcd)", f(*in_.secondOrder->nu, 4), "", "15.8.3.3"});
        sec.blocks.push_back(t);
        sec.blocks.push_back(MemorialParagraph{
            "ν e μ são as coordenadas do método das zonas de solicitação: a força e o momento "
            "com o coeficiente adicional, divididos pela força que a seção de concreto resiste "
            "sob a tensão σcd = " +
            g(0.85) + "·fcd." +
            (nu2 ? " A verificação de segunda ordem usa outro ν₂, com fcd sem o fator " + g(0.85) +
                       "."
                 : std::string())});
        return sec;
    }

    // -------------------------------------------------- 3. Dimensionamento
    MemorialSection design() const {
        MemorialSection sec{"3. Dimensionamento", {}};
        MemorialTable t = valueTable("Resultado do método das zonas de solicitação");
        const auto& res = s_.res;
        // One of three forms of the neutral axis follows the zone. Uniform compression is tested
        // first, so its marker value cannot reach the branch that multiplies βx by the height.
        t.rows = {{"Zona de solicitação", "", res.Zone, "", ""}};
        // The whole section at 2 ‰ has no neutral axis in it: no depth to
        // print.
        if (uniformCompression())
            t.rows.push_back({"Linha neutra", "", "compressão uniforme", "", "17.2.2"});
        // In zone O the concrete alone carries the forces: the depth the
        // zone search leaves is not the neutral axis of the design forces.
        else if (res.ZoneCode == ZoneKind::O)
            t.rows.push_back({"Linha neutra (zona O: o concreto sozinho resiste aos esforços)", "",
                              "não calculada", "", ""});
        else
            t.rows.insert(t.rows.end(), {{"Profundidade relativa da linha neutra", "βx = x/h",
                                          f(s_.an.BetaX, 3), "", ""},
                                         {"Profundidade da linha neutra", "x = βx·h",
                                          f(s_.in.Height * s_.an.BetaX, 1), "cm", ""}});
        t.rows.insert(t.rows.end(),
                      {{"Taxa geométrica de armadura", "ρ = As/Ac", f(res.Rho, 5), "", ""},
                       {"Área de aço teórica", "As = ρ·Ac", f(res.AsTheoretical, 2), "cm²", ""},
                       {"Área de aço que resiste a todos os pontos de cálculo (\"Teórica\")",
                        "As,req", f(res.AsRequired, 2), "cm²", ""},
                       {"Área de aço por barra", "As,req/n", f(res.AsPerBar, 2), "cm²", ""}});
        sec.blocks.push_back(t);
        sec.blocks.push_back(MemorialParagraph{
            "Bases do cálculo (NBR 6118:2003): hipóteses básicas do estado-limite último de "
            "solicitações normais, item 17.2.2; diagrama tensão-deformação do concreto "
            "(parábola-retângulo, substituído pelo retângulo de tensão σcd = " +
            g(0.85) +
            "·fcd), item 8.2.10.1; diagrama tensão-deformação do aço, item 8.3.6; coeficientes "
            "de ponderação γc e γs, Tabela 12.1; classe de agressividade, qualidade do concreto "
            "e cobrimentos, Tabelas 7.1 e 7.2; coeficiente adicional γn dos pilares, item "
            "13.2.3."});
        // Both tables are added only when they have rows, so a check that reported nothing leaves
        // no empty table behind.
        if (in_.secondOrder) {
            // The advisory check of the minimum moment and the local second
            // order, as the run reported it; it does not change the design.
            MemorialTable so = valueTable("Momento mínimo e efeitos locais de 2ª ordem");
            for (const auto& r : in_.secondOrder->rows)
                so.rows.push_back({memorialText(r.quantity), r.symbol, memorialText(r.value),
                                   siUnit(r.unit), r.item});
            if (!so.rows.empty()) sec.blocks.push_back(so);
            if (!in_.secondOrder->notices.empty()) {
                MemorialTable n;
                n.caption = "Avisos da verificação de 2ª ordem";
                n.headers = {"Aviso", "Item"};
                n.widths = {9, 3};
                n.align = {CellAlign::Left, CellAlign::Left};
                for (const auto& [text, item] : in_.secondOrder->notices)
                    n.rows.push_back({memorialText(text), item});
                sec.blocks.push_back(n);
            }
        }
        return sec;
    }

    // ------------------------------------------------------ 4. Detalhamento
    MemorialTable arrangement(const BarSchedule& b) const {
        const auto& d = s_.det;
        MemorialTable t = valueTable("Arranjo adotado");
        // Worked numbers for the two formulas shown: l = 300 cm and s = 15 cm give 1 + 20 = 21
        // stirrups, and d' = 4 cm with φt = 0.5 cm and φ = 1.6 cm gives a cover of 4 − 0.5 − 0.8 =
        // 2.7 cm. The values printed come from the detailing state; the formulas are labels and
        // are not evaluated here.
        t.rows = {
            {"Barras longitudinais", "N1", g(s_.lay.TotalBars) + " Ø " + mm(d.BarDiameter), "", ""},
            {"Área de aço efetiva (áreas do catálogo do programa)", "As,ef",
             f(s_.res.AsEffective, 2), "cm²", ""},
            {"Área de aço efetiva (áreas nominais da NBR 7480)", "As,ef",
             f(nominalSteelArea_cm2(), 2), "cm²", ""},
            {"Estribos", "N2", "Ø " + mm(d.StirrupDiameter) + " c/ " + g(d.StirrupSpacing) + " cm",
             "", "18.4.3"},
            {"Número de estribos", "n = 1 + l/s", g(d.StirrupCount), "", ""},
            {"Dimensões externas do estribo", "", g(d.StirrupWidth) + " × " + g(d.StirrupHeight),
             "cm", ""},
            {"Ganchos do estribo (os dois)", "", g(d.StirrupHookLength), "cm", ""},
            {"Cobrimento efetivo", "cef = d' − φt − φ/2", f(d.EffectiveCover, 2), "cm", ""},
        };
        for (const ScheduleRow& r : b.rows)
            if (r.mark == "N3" || r.mark == "N4")
                t.rows.push_back(
                    {"Grampos de " + scheduleLengthText(r.unitLength_cm, num_) + " cm", r.mark,
                     g(r.count / std::max(d.StirrupCount, 1.0)) + " por estribo", "", "18.2.4"});
        t.rows.push_back({"Massa de aço (catálogo do programa, como na janela)", "",
                          f(d.SteelWeight, 2), "kg", ""});
        return t;
    }

    MemorialSection detailing() {
        MemorialSection sec{"4. Detalhamento", {}};
        // Made with the user's schedule options, as in schedule(), so the tie lengths in the
        // arrangement table come from the same settings as the bar list.
        const BarSchedule b = barSchedule(s_, in_.schedule);
        sec.blocks.push_back(arrangement(b));

        MemorialTable r;
        r.caption = "Regras de detalhamento verificadas";
        r.headers = {"Verificação", "Item", "Limite", "Valor", "Situação"};
        r.widths = {3.6, 1.3, 4.2, 2.2, 1.3};
        r.align = {CellAlign::Left, CellAlign::Left, CellAlign::Left, CellAlign::Left,
                   CellAlign::Left};
        // Met and unmet rules are both listed, from the same ruleRows() that feeds unmetItems(),
        // so this table and the first page agree. One emphasis flag is pushed per row; the two
        // lists must grow together.
        for (const RuleRow& row : ruleRows(s_.verdict.rules, num_)) {
            r.rows.push_back({row.check, row.item, row.limit, row.value, verdict(row.met)});
            r.emphasised.push_back(!row.met);
        }
        r.note = "Itens da NBR 6118:2003. As mensagens do cálculo citam o item do Projeto de "
                 "revisão da NB1 / 2001, com o item correspondente da NBR 6118:2003 ao lado.";
        sec.blocks.push_back(r);

        if (in_.log.entries.empty()) {
            sec.blocks.push_back(
                MemorialParagraph{"O cálculo não mostrou mensagem nem fez pergunta."});
        } else {
            MemorialTable m;
            m.caption = "Mensagens e perguntas do cálculo, com a resposta dada";
            m.headers = {"Nº", "Janela", "Texto", "Item", "Resposta"};
            m.widths = {0.6, 2.0, 5.4, 2.4, 2.2};
            m.align = {CellAlign::Right, CellAlign::Left, CellAlign::Left, CellAlign::Left,
                       CellAlign::Left};
            // Numbers follow the order of the log and start at 1. Repeated messages are kept,
            // unlike on the first page, because here the table is the record of what was asked and
            // answered.
            int n = 0;
            for (const RunDialogEntry& e : in_.log.entries)
                m.rows.push_back({std::to_string(++n), runDialogTitle(e.kind), memorialText(e.text),
                                  itemWith2003(e.item), e.answer});
            sec.blocks.push_back(m);
        }
        // The count selects the singular or plural form, and the explanation of repeated passes is
        // given only when there was more than one.
        const int passes = s_.run.passes;
        sec.blocks.push_back(MemorialParagraph{
            "O cálculo fez " + std::to_string(passes) + (passes == 1 ? " passada" : " passadas") +
            " de análise e detalhamento" +
            (passes > 1 ? ": cada correção do cobrimento (ou de d') repete a passada." : ".") +
            " Situação final: " + (s_.run.ErrorFlag == Flag::No ? "Ok" : "erro") +
            (s_.verdict.ressalva.empty() ? "" : " — " + memorialText(s_.verdict.ressalva)) + "."});
        return sec;
    }

    // ------------------------------------------- 5. Verificação independente
    MemorialSection independentCheck() const {
        MemorialSection sec{"5. Verificação independente", {}};
        // The check is optional. Returning here with a paragraph in its place is what allows the
        // reference below to be taken without another test.
        if (!in_.check) {
            sec.blocks.push_back(MemorialParagraph{
                "A verificação independente da capacidade (diagrama de interação N–M do arranjo "
                "adotado) não acompanha este cálculo."});
            return sec;
        }
        const IndependentCheckValues& c = *in_.check;
        MemorialTable t = valueTable("Capacidade do arranjo adotado");
        // For a tensile force the share is taken of NRd,mín: both are negative, so −20000 over
        // −80000 gives 0,250. If NRd,mín is not below zero the ratio is set to 0, which also
        // avoids dividing by zero. The two alternatives name their vector type because a
        // conditional expression cannot choose between bare braced lists.
        t.rows = {
            {"Força normal de cálculo", "γn·Nd", f(c.nd_kgf / 100, 2), "kN", ""},
            {"Momento de cálculo no plano de flexão", "Md", f(std::fabs(c.md_kgfcm) / 10000, 2),
             "kN·m", ""},
            {"Momento resistente na força normal de cálculo", "MRd", f(c.mrd_kgfcm / 10000, 2),
             "kN·m", ""},
            // The bending plane's: the governing one may be the other
            // direction's (next table).
            {c.axialCase ? "Aproveitamento no plano de flexão (caso axial)"
                         : "Aproveitamento no plano de flexão",
             "η", f(c.eta, 3), "", ""},
            // In tension the share of the compressive capacity means nothing:
            // the tension ratio is printed instead.
            c.nd_kgf < 0
                ? std::vector<std::string>{"Aproveitamento à força normal (tração)",
                                           "ηN = Nd/NRd,mín",
                                           f(c.nrdMin_kgf < 0 ? c.nd_kgf / c.nrdMin_kgf : 0, 3), "",
                                           ""}
                : std::vector<std::string>{"Aproveitamento à força normal", "ηN = Nd/NRd,máx",
                                           f(c.etaN, 3), "", ""},
            {"Força normal resistente de compressão", "NRd,máx", f(c.nrdMax_kgf / 100, 2), "kN",
             ""},
            {"Força normal resistente de tração", "NRd,mín", f(c.nrdMin_kgf / 100, 2), "kN", ""},
        };
        // The flags go by position: the fourth belongs to the utilisation in the bending plane, so
        // a row inserted above it needs another false here. The limit is a plain 1 on the
        // unrounded value; 1.008 is marked here, while designPoints() rounds it to 1.01 and
        // reports it as resisting.
        t.emphasised = {false, false, false, c.eta > 1};
        sec.blocks.push_back(t);
        if (!s_.verdict.points.empty()) sec.blocks.push_back(designPoints());
        sec.blocks.push_back(MemorialFigure{MemorialFigureKind::InteractionDiagram,
                                            "Diagrama de interação N–M do arranjo adotado, com o "
                                            "ponto de cálculo"});
        // Without design points there is nothing to combine and no governing force at which to cut
        // the Mx–My diagram, so the table and its figure are left out together.
        if (!s_.verdict.points.empty()) {
            sec.blocks.push_back(combinations());
            sec.blocks.push_back(MemorialFigure{
                MemorialFigureKind::MomentDiagram,
                "Diagrama de interação Mx–My do arranjo adotado na força normal do ponto que "
                "governa, com os pontos de cálculo dessa força"});
        }
        return sec;
    }

    // The load combinations: each with its forces as typed, its minimum
    // moments and η of each of its design points; the governing one named.
    MemorialTable combinations() const {
        TableUnits units;
        units.force = "kN";
        units.moment = "kN·m";
        // One kN·m is 10000 kgf·cm; the factor has to match the unit name set above it, since the
        // table prints both.
        units.momentFactor = 10000;
        const CombinationTable c = combinationTableOf(s_, kComma, units);
        MemorialTable t;
        t.caption = "Combinações";
        t.headers = c.headers;
        // Eleven fixed widths for headers that come from combinationTableOf(): a column added
        // there needs a width here. The alignment is sized from the headers instead and needs at
        // least one of them for the assignment to align[0].
        t.widths = {1.6, 1.1, 1.1, 1.1, 1.2, 1.2, 0.9, 0.9, 0.9, 0.9, 0.9};
        t.align.assign(c.headers.size(), CellAlign::Right);
        t.align[0] = CellAlign::Left;
        t.rows = c.rows;
        // A governing row outside the list, such as a negative one, matches no index and leaves
        // the table without emphasis.
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            t.emphasised.push_back(int(i) == c.governingRow);
        t.note =
            (c.governing.empty() ? std::string("Pontos não verificados.") : c.governing + ".") +
            " Mh e Mb como dados, na direção da altura e na da base; os momentos mínimos "
            "com γn (item 11.3.3.4.3). η de cada ponto de cálculo no arranjo adotado; "
            "\"—\": ponto que outro da combinação cobre. Na flexão oblíqua η = 1/λ, com "
            "(λ·Mh, λ·Mb) sobre a curva Mx–My na força normal do ponto.";
        return t;
    }

    // The verdict of the run: every design point, its utilization on the
    // adopted bars, the governing one emphasised.
    MemorialTable designPoints() const {
        const VerdictState& v = s_.verdict;
        MemorialTable t;
        t.caption = "Pontos de cálculo e aproveitamento do arranjo adotado";
        t.headers = {"Direção",    "Momento", "γn·Nd (kN)", "Md (kN·m)",
                     "MRd (kN·m)", "η",       "Situação"};
        t.widths = {1.6, 2.6, 1.6, 1.6, 1.6, 1.0, 1.6};
        t.align = {CellAlign::Left,  CellAlign::Left,  CellAlign::Right, CellAlign::Right,
                   CellAlign::Right, CellAlign::Right, CellAlign::Left};
        for (std::size_t i = 0; i < v.points.size(); ++i) {
            const DesignPoint& p = v.points[i];
            const bool base = p.direction == DesignDirection::Base;
            const bool oblique = p.direction == DesignDirection::Oblique;
            const char* source = p.source == DesignMomentSource::SecondOrder ? "2ª ordem (15.8)"
                                 : p.source == DesignMomentSource::MinimumMoment
                                     ? "mínimo (11.3.3.4.3)"
                                     : "γn·Md";
            // An infinite or NaN utilisation is shown as "∞". A point that was not checked gets a
            // dash instead, chosen when the row is built.
            const std::string eta = std::isfinite(p.eta) ? f(p.eta, 2) : std::string("∞");
            // The verdict is taken from the number as printed: the value is formatted to two
            // decimals, read back and then compared. A row can therefore not show 1,01 beside "não
            // resiste": 1.014 prints as 1,01 and resists, 1.016 prints as 1,02 and does not. The
            // text read back uses the decimal point, not the comma of the report. A non-finite
            // value is rejected first.
            const bool held =
                !std::isfinite(p.eta) ? false : readNumber(formatFixed(p.eta, 2, kPoint)) <= 1.01;
            // The sign of the moment is dropped, since the column compares its size with MRd.
            t.rows.push_back({oblique ? "Oblíqua"
                              : base  ? "Base"
                                      : "Altura",
                              source, f(p.nd_kgf / 100, 2), f(std::fabs(p.md_kgfcm) / 10000, 2),
                              p.axialCase ? "—" : f(p.mrd_kgfcm / 10000, 2), p.checked ? eta : "—",
                              !p.checked ? "—"
                              : held     ? "resiste"
                                         : "não resiste"});
            t.emphasised.push_back(int(i) == v.governing);
        }
        // One oblique point is enough to change the note, which then explains that Md and MRd are
        // measured along the moment.
        bool anyOblique = false;
        for (const DesignPoint& p : v.points)
            if (p.direction == DesignDirection::Oblique) anyOblique = true;
        t.note = anyOblique
                     ? "Cada direção é verificada em separado (flexão composta normal), com o "
                       "momento mínimo do item 11.3.3.4.3, e os pontos com momentos nas duas "
                       "direções em flexão composta oblíqua (Md e MRd ao longo do momento). η até "
                       "1,01 resiste dentro da precisão do método das zonas de solicitação."
                     : "Cada direção é verificada em separado (flexão composta normal), com o "
                       "momento mínimo do item 11.3.3.4.3. η até 1,01 resiste dentro da precisão "
                       "do método das zonas de solicitação.";
        return t;
    }

    // --------------------------------------------------------- 6. Desenho
    MemorialSection drawing() const {
        MemorialSection sec{"6. Desenho", {}};
        sec.blocks.push_back(
            MemorialFigure{MemorialFigureKind::CadDrawing,
                           "Seção transversal detalhada, estribo e grampos; cotas em cm"});
        return sec;
    }

    // -------------------------------------------------- 7. Lista de ferros
    MemorialSection schedule() const {
        MemorialSection sec{"7. Lista de ferros", {}};
        const BarSchedule b = barSchedule(s_, in_.schedule);
        // The flag is read from the schedule's own options, which also produce the headers, so the
        // widths and alignments chosen below fit the columns actually made.
        const bool losses = b.options.withLosses;
        MemorialTable rows;
        rows.caption = "Posições";
        rows.headers = scheduleHeaders(b.options);
        rows.widths = {1.0, 1.2, 1.1, 1.5, 1.8, 2.1, 1.6, 1.2};
        rows.align = {CellAlign::Left,  CellAlign::Left, CellAlign::Right, CellAlign::Right,
                      CellAlign::Right, CellAlign::Left, CellAlign::Right, CellAlign::Right};
        if (losses) {
            // Nine columns: each as wide as its longest header word.
            rows.widths = {15, 13.5, 13, 21.5, 25, 24, 25, 13.5, 21};
            rows.align.push_back(CellAlign::Right);
        }
        // Ordinary positions have one cell per header; a row of a single cell is a warning and is
        // recognised below by that size alone.
        rows.rows = scheduleRowTexts(b, num_);
        // A warning row stands out.
        for (const auto& r : rows.rows) rows.emphasised.push_back(r.size() == 1);
        rows.note = scheduleLapLine(b, num_);
        sec.blocks.push_back(rows);

        // The other two kinds have nothing to tabulate: for a mechanical splice lapSplice()
        // returns before any length is computed, and for unusable material values it resets the
        // result to its defaults, with a length of 0.
        if (b.lapIncluded &&
            (b.lap.kind == LapKind::Tension || b.lap.kind == LapKind::Compression)) {
            const LapSplice& l = b.lap;
            const bool tension = l.kind == LapKind::Tension;
            MemorialTable t = valueTable(tension ? "Emenda de N1 por traspasse de tração"
                                                 : "Emenda de N1 por traspasse de compressão");
            // Worked numbers for a ribbed 16 mm bar with fck = 20 MPa, γc = 1.4, fyk = 500 MPa and
            // γs = 1.15: fctd = 1.105 MPa, fbd = 2.25 × 1.105 = 2.487 MPa, fyd = 434.8 MPa and lb
            // = 0.4 × 434.8 / 2.487 = 69.9 cm. With As,calc/As,ef = 0.75, lb,nec is 52.5 cm, above
            // its minimum of 21.0 cm.
            t.rows = {
                {"Coeficiente de conformação superficial", "η1", f(l.eta1, 2), "", "9.3.2.1"},
                {"Resistência de cálculo do concreto à tração",
                 "fctd = " + g(0.21) + "·fck^(2/3)/γc", f(l.fctd_MPa, 3), "MPa", "9.3.2.1"},
                {"Resistência de aderência (boa aderência, φ < 32 mm)", "fbd = η1·η2·η3·fctd",
                 f(l.fbd_MPa, 3), "MPa", "9.3.2.1"},
                {"Resistência de cálculo do aço", "fyd", f(l.fyd_MPa, 1), "MPa", ""},
                {"Comprimento de ancoragem básico", "lb = (φ/4)(fyd/fbd)", f(l.lb_cm, 1), "cm",
                 "9.4.2.4"},
                {"Comprimento de ancoragem necessário", "lb,nec = lb·As,calc/As,ef",
                 f(l.lbNec_cm, 1), "cm", "9.4.2.5"},
                {"Mínimo de lb,nec", "máx(" + g(0.3) + "·lb; 10φ; 10 cm)", f(l.lbNecMin_cm, 1),
                 "cm", "9.4.2.5"},
            };
            // The rows follow the branch that lapSplice() took. With lb,nec = lb = 69.9 cm,
            // tension gives 2 × 69.9 = 139.9 cm, above the minimum of 0.6 × 69.9 = 42.0 cm, while
            // compression gives 69.9 cm with the same minimum. The adopted laps are then 140 cm
            // and 70 cm.
            if (tension) {
                t.rows.push_back({"Barras emendadas na mesma seção: todas", "α0t", f(l.alpha0t, 1),
                                  "", "Tabela 9.3"});
                t.rows.push_back({"Mínimo do traspasse", "máx(" + g(0.3) + "·α0t·lb; 15φ; 20 cm)",
                                  f(l.l0Min_cm, 1), "cm", "9.5.2.2.1"});
                t.rows.push_back({"Comprimento do traspasse", "l0t = α0t·lb,nec",
                                  f(l.l0Exact_cm, 1), "cm", "9.5.2.2.1"});
            } else {
                t.rows.push_back({"Mínimo do traspasse", "máx(" + g(0.6) + "·lb; 15φ; 20 cm)",
                                  f(l.l0Min_cm, 1), "cm", "9.5.2.3"});
                t.rows.push_back({"Comprimento do traspasse", "l0c = lb,nec", f(l.l0Exact_cm, 1),
                                  "cm", "9.5.2.3"});
            }
            t.rows.push_back(
                {"Emenda adotada em N1, em centímetros inteiros", "l0", g(l.length_cm), "cm", ""});
            // Sized after the last row has been added, since the number of rows depends on the
            // kind of lap; the last one, the length adopted, is then marked.
            t.emphasised.assign(t.rows.size(), false);
            t.emphasised.back() = true;
            // The two areas are printed so that the reduction from lb to lb,nec can be followed.
            // lapSplice() limits their ratio to the range 0 to 1, so a required area above the one
            // placed does not lengthen the anchorage.
            t.note = "As,calc = " + f(requiredSteelArea_cm2(s_), 2) +
                     " cm², As,ef = " + f(s_.res.AsEffective, 2) +
                     " cm². η2 = 1 (barra vertical, boa aderência).";
            sec.blocks.push_back(t);
        }

        MemorialTable sum;
        sum.caption = "Resumo por aço e bitola";
        sum.headers = scheduleSummaryHeaders(b.options);
        sum.widths = {3.2, 1.5, 2.5, 3.0, 1.7};
        sum.align = {CellAlign::Left, CellAlign::Right, CellAlign::Right, CellAlign::Right,
                     CellAlign::Right};
        // With losses the summary has a sixth column, so the widths are replaced and one more
        // alignment is added, in step with the headers made from the same options.
        if (losses) {
            sum.widths = {20, 16, 26, 41, 22, 40};
            sum.align.push_back(CellAlign::Right);
        }
        sum.rows = scheduleSummaryTexts(b, num_);
        // The last row is emphasised, which needs the summary to have at least one row: back() on
        // an empty list is undefined.
        sum.emphasised.assign(sum.rows.size(), false);
        sum.emphasised.back() = true;
        sum.note = scheduleMassNote(b, num_) + " " + scheduleRunWeightLine(b, num_);
        sec.blocks.push_back(sum);

        MemorialTable c = valueTable("Concreto e taxa de aço");
        c.rows = {
            {"Volume de concreto", "b·h·l", f(b.concreteVolume_m3, 3), "m³", ""},
            {"Taxa de aço", "Aço / volume", f(b.steelRate_kgm3, 1), "kg/m³", ""},
        };
        sec.blocks.push_back(c);
        return sec;
    }

    // ------------------------------------------------------------ 8. Escopo
    MemorialSection scope() const {
        MemorialSection sec{"8. Escopo", {}};
        // The exclusion depends on whether the second-order check ran: if it did, only effects
        // beyond its approximate methods are excluded, otherwise all second-order effects are.
        const std::string secondOrder =
            in_.secondOrder ? "os efeitos de segunda ordem além dos métodos aproximados do item "
                              "15.8.3.3 (λ ≤ 90)"
                            : "os efeitos de segunda ordem (a verificação de esbeltez não foi "
                              "ativada)";
        sec.blocks.push_back(MemorialParagraph{
            "Este memorial cobre o dimensionamento da seção à flexão composta normal (força "
            "normal com momento fletor em torno do eixo paralelo à base) pelo método das zonas "
            "de solicitação e o detalhamento das armaduras pelas regras listadas. O programa não "
            "verifica: " +
            secondOrder +
            "; a flexão composta oblíqua (cada direção é verificada em separado, com o seu "
            "momento mínimo); o esforço cortante; a situação de incêndio; a estabilidade global da "
            "estrutura, que se supõe "
            "contraventada (nós fixos). " +
            (in_.schedule.lap ? std::string("Os comprimentos da lista de ferros incluem a emenda "
                                            "de N1, mas não ancoragens nem perdas. ")
                              : std::string("Os comprimentos da lista de ferros não incluem "
                                            "emendas por traspasse, ancoragens nem perdas. ")) +
            "As regras são as do Projeto de revisão da NB1 "
            "(2001) / NBR 6118:2003, e não as das edições de 2014 ou de 2023 da NBR 6118."});
        return sec;
    }

    // References and not copies: the input has to outlive the Builder, and the state and the form
    // are parts of that same input.
    const MemorialInput& in_;
    const DesignState& s_;
    const FormState& f_;
    NumberStyle num_;
};
} // namespace

// The Builder is a temporary that ends with this statement, so its references to the input are not
// used after the call returns.
MemorialDocument buildMemorial(const MemorialInput& in) {
    return Builder(in).build();
}
