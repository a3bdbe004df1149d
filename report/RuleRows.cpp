/*
 * Turns the recorded verdicts of the design rules into rows of text. A loop walks the rules by
 * number, skips those that did not apply, and pairs the fixed name of each check with a limit and
 * a value written by a second switch. The numbers come from the verdict: beyond unit changes and
 * rounding nothing is calculated here, so a row shows what the rule itself recorded.
 */
#include "report/RuleRows.h"

namespace {
// Numbers go through this class so that a whole row keeps one decimal separator; even constants
// such as 2.4 are formatted rather than typed into the text.
class Texts {
  public:
    explicit Texts(NumberStyle num) : num_(num) {}
    std::string f(double v, int decimals) const { return formatFixed(v, decimals, num_); }
    std::string g(double v) const { return formatGeneral(v, num_); }
    // Shortest text of a value rounded to k decimals: lengths, diameters.
    std::string gk(double v, int k) const { return formatGeneral(roundK(v, k), num_); }
    // Takes centimetres: 1.25 becomes 12.5 and reads "12,5 mm" in a comma style.
    std::string mm(double cm) const { return gk(10 * cm, 1) + " mm"; }
    std::string cm(double v) const { return gk(v, 2) + " cm"; }

  private:
    NumberStyle num_;
};

// A rule added to the enum needs a case both here and in limitAndValue; without one its row would
// still appear, with empty texts.
const char* checkOf(Rule r) {
    switch (r) {
    case Rule::ConcreteClass:
        return "Classe do concreto";
    case Rule::NotAWall:
        return "Pilar, não pilar-parede";
    case Rule::MinimumBarDiameter:
        return "Diâmetro mínimo da barra longitudinal";
    case Rule::LargestBar:
        return "Maior bitola admitida no projeto (\"Outros valores\")";
    case Rule::BarOneEighth:
        return "Diâmetro máximo da barra longitudinal (1/8 da menor dimensão)";
    case Rule::MinimumSteel:
        return "Armadura mínima";
    case Rule::MaximumSteel:
        return "Armadura máxima";
    case Rule::ClearSpacingBase:
        return "Espaçamento livre entre as barras das faces paralelas à base";
    case Rule::ClearSpacingHeight:
        return "Espaçamento livre entre as barras das faces paralelas à altura";
    case Rule::AxisSpacingBase:
        return "Espaçamento entre eixos das barras das faces paralelas à base";
    case Rule::AxisSpacingHeight:
        return "Espaçamento entre eixos das barras das faces paralelas à altura";
    case Rule::EffectiveCover:
        return "Cobrimento efetivo";
    case Rule::BarCover:
        return "Cobrimento das barras longitudinais";
    case Rule::Aggregate:
        return "Dimensão máxima do agregado graúdo";
    case Rule::StirrupDiameter:
        return "Diâmetro do estribo";
    case Rule::ThinnerStirrup:
        return "Estribo mais fino, do mesmo tipo de aço das barras";
    case Rule::LargestStirrup:
        return "Maior estribo admitido no projeto (\"Outros valores\")";
    case Rule::StirrupSpacing:
        return "Espaçamento dos estribos";
    case Rule::TiesBase:
        return "Grampos das faces paralelas à base";
    case Rule::TiesHeight:
        return "Grampos das faces paralelas à altura";
    }
    return "";
}

// The limit and the value of a verdict.
std::pair<std::string, std::string> limitAndValue(Rule r, const RuleVerdict& v, const Texts& t) {
    // What terms holds depends on the rule: the smaller side in one case, a catalogue diameter or
    // a count of ties in another. An index read here must match what that rule stored.
    switch (r) {
    case Rule::ConcreteClass:
        // Dividing by ten brings the recorded strength to MPa: 250 reads "25,0 MPa".
        return {"20 MPa ≤ fck ≤ 50 MPa", t.f(v.value / 10, 1) + " MPa"};
    case Rule::NotAWall:
        return {"maior dimensão ≤ 5 × " + t.g(v.terms[0]) + " = " + t.g(v.limit) + " cm",
                t.g(v.value) + " cm"};
    case Rule::MinimumBarDiameter:
        return {"φ ≥ 10 mm", t.mm(v.value)};
    case Rule::LargestBar:
        return {"φ ≤ " + t.mm(v.limit), t.mm(v.value)};
    case Rule::BarOneEighth:
        return {"φ ≤ " + t.g(v.terms[0]) + "/8 = " + t.mm(v.limit), t.mm(v.value)};
    case Rule::MinimumSteel:
        return {"As,ef ≥ As,mín = máx(" + t.g(0.15) + "·γn·Nd/fyd; " + t.g(0.4) +
                    "%·Ac) = " + t.f(v.limit, 2) + " cm²",
                t.f(v.value, 2) + " cm²"};
    case Rule::MaximumSteel:
        return {"As,ef ≤ 4%·Ac = " + t.f(v.limit, 2) + " cm² (8%·Ac nas emendas)",
                t.f(v.value, 2) + " cm²"};
    // The limit comes from one of two criteria, and wording says which formula to print before it;
    // terms[0] holds the item's own limit. For dmáx 1.9 cm and 12.5 mm bars, the aggregate wording
    // stands for 4.56 cm, against máx(2; 1.25; 2.28) = 2.28 cm in the item.
    case Rule::ClearSpacingBase:
    case Rule::ClearSpacingHeight:
        // The program asks more than the item: its own criterion, stated as
        // such beside the item's limit.
        return {"critério do programa, mais rigoroso que o item: " +
                    (v.wording == LimitWording::AggregateGap
                         ? "a ≥ " + t.g(2.4) + "·dmáx (fora das emendas) = "
                         : std::string("a ≥ 4·φ = ")) +
                    t.cm(v.limit) + " (item 18.4.2.2: a ≥ máx(20 mm; φ; " + t.g(1.2) +
                    "·dmáx) = " + t.cm(v.terms[0]) + ")",
                t.cm(v.value)};
    case Rule::AxisSpacingBase:
    case Rule::AxisSpacingHeight:
        return {(v.wording == LimitWording::TwiceSmallerSide ? "entre eixos ≤ 2 × menor dimensão = "
                                                             : "entre eixos ≤ ") +
                    t.cm(v.limit),
                t.cm(v.value)};
    case Rule::EffectiveCover:
        return {"cef ≥ cnom = " + t.cm(v.limit), t.cm(v.value)};
    case Rule::BarCover:
        return {"cef + φt ≥ φ = " + t.cm(v.limit), t.cm(v.value)};
    case Rule::Aggregate:
        return {"dmáx ≤ " + t.g(1.2) + "·cnom = " + t.cm(v.limit), t.cm(v.value)};
    case Rule::StirrupDiameter:
        return {"φt ≥ máx(5 mm; φ/4) = " + t.mm(v.limit) + " (catálogo: " + t.mm(v.terms[0]) + ")",
                t.mm(v.value)};
    case Rule::ThinnerStirrup:
        // With diameters in mm and fyk in MPa the constant yields s directly in cm: φt 5, φ 10 and
        // fyk 500 give 9000·25/5000 = 45 cm.
        return {"s ≤ 9000·φt²/(φ·fyk) = " + t.g(v.limit) + " cm (mm, MPa)", t.g(v.value) + " cm"};
    case Rule::LargestStirrup:
        return {"φt da norma ≤ " + t.mm(v.limit), t.mm(v.value)};
    case Rule::StirrupSpacing: {
        // The bracket opened here is closed only at the return, so that the bar-diameter term can
        // be added between. With terms 20, 12 and 15 and a limit of 15 the text ends "20 cm; 12·φ
        // = 15 cm) = 15 cm".
        std::string limit = "s ≤ mín(20 cm; menor dimensão " + t.g(v.terms[0]) + " cm";
        if (v.wording == LimitWording::BarDiametersSpacing)
            limit += "; " + t.g(v.terms[1]) + "·φ = " + t.g(v.terms[2]) + " cm";
        return {limit + ") = " + t.g(v.limit) + " cm", t.g(v.value) + " cm"};
    }
    case Rule::TiesBase:
    case Rule::TiesHeight: {
        const double ties = v.terms[0];
        return {"barras a até 20·φt = " + t.cm(v.limit) +
                    " de uma barra travada, no máximo 2 de cada lado",
                "entre eixos " + t.cm(v.value) + ": " + t.g(ties) + " grampo" +
                    (ties == 1 ? "" : "s") + " por estribo"};
    }
    }
    return {};
}
} // namespace

std::vector<RuleRow> ruleRows(const RuleVerdicts& verdicts, NumberStyle num) {
    const Texts t(num);
    std::vector<RuleRow> rows;
    // Row order is the numeric order of the enum, whose values must therefore run from 0 to
    // kRuleCount - 1 without gaps.
    for (int i = 0; i < kRuleCount; ++i) {
        const Rule r = static_cast<Rule>(i);
        const RuleVerdict& v = verdicts[r];
        if (!v.applied) continue;
        auto [limit, value] = limitAndValue(r, v, t);
        rows.push_back(
            {r, checkOf(r), std::string(ruleItem(r)), std::move(limit), std::move(value), v.met});
    }
    return rows;
}
