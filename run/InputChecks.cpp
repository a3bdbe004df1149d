#include "run/InputChecks.h"

#include "model/Vocabulary.h"

#include "model/Units.h"
#include "run/Messages.h"
#include "run/OtherValues.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kMaxPrecision = 0.001;

struct Positive {
    double value;
    const char* name; // as the box's label reads
};
} // namespace

void checkInputs(RunContext& r) {
    auto& in = r.s.in;
    const std::pair<double, const char*> finite[] = {
        {in.Base, "Base (cm)"},
        {in.Height, "Altura (cm)"},
        {in.Length, "Comprimento (cm)"},
        {in.BarsOnBase, "nº de barras nas faces (Base)"},
        {in.Nd, "Nd"},
        {in.Md, "Md"},
        {in.Fck, "Fck"},
        {in.Es, "Es"},
        {in.GammaC, "γc"},
        {in.GammaS, "γs"},
        {in.MaxAggregate, "Diâmetro máximo do agregado graúdo (cm)"},
        {in.Precision, "Precisão"},
        {r.s.drw.DrawScale, "Escala"},
    };
    for (const auto& [v, name] : finite)
        if (!std::isfinite(v)) {
            reportInputMessage(r, std::string("O valor de ") + name + " é grande demais.", "");
            return;
        }
    if (!std::isfinite(in.MdBase)) {
        reportInputMessage(r,
                           "O valor de Md na direção da Base da combinação " +
                               in.FirstCombinationName + " é grande demais.",
                           "");
        return;
    }
    for (const LoadCombination& c : in.MoreCombinations)
        for (const auto& [v, name] : {std::pair{c.Nd, "Nd"}, std::pair{c.Mh, "Md"},
                                      std::pair{c.Mb, "Md na direção da Base"}})
            if (!std::isfinite(v)) {
                reportInputMessage(r,
                                   std::string("O valor de ") + name + " da combinação " + c.Name +
                                       " é grande demais.",
                                   "");
                return;
            }
    // The cover and spacing rules compare the aggregate at four decimals and
    // against 2.4 times itself: those must stay finite too.
    if (!std::isfinite(roundK(in.MaxAggregate, 4)) || !std::isfinite(2.4 * in.MaxAggregate)) {
        reportInputMessage(r, "O valor de Diâmetro máximo do agregado graúdo (cm) é grande demais.",
                           "");
        return;
    }
    const Positive positive[] = {
        {in.GammaC, "γc"},
        {in.GammaS, "γs"},
        {in.Es, "Es"},
        {in.Precision, "Precisão (Outros valores)"},
        {in.Length, "Comprimento (cm)"},
    };
    for (const auto& p : positive)
        if (!(p.value > 0)) {
            reportInputMessage(r, std::string("O valor de ") + p.name + " deve ser maior que zero.",
                               "");
            return;
        }
    // Above ten times the default the neutral-axis searches stop visibly
    // short of equilibrium (the steel of the initial column drops by more
    // than 1 %), and the run would still say "Ok".
    if (in.Precision > kMaxPrecision) {
        reportInputMessage(r,
                           "O valor de Precisão (Outros valores) deve estar entre 0 e " +
                               formatGeneral(kMaxPrecision, r.num) + "; o valor padrão é " +
                               formatGeneral(0.0001, r.num) + ".",
                           "");
        return;
    }
    if (in.BarsOnBase < 2 || in.BarsOnHeight < 2) {
        reportInputMessage(r,
                           in.BarsOnBase < 2
                               ? "O número de barras nas faces (Base) deve ser no mínimo 2."
                               : "O número de barras nas faces (Altura) deve ser no mínimo 2.",
                           "");
        return;
    }
    // A unit or steel name outside the lists can only come from a file; the
    // value would silently take the factor of the box read before it.
    const std::pair<const std::string*, const char*> units[] = {{&r.form.forceUnit, "Nd"},
                                                                {&r.form.momentUnit, "Md"},
                                                                {&r.form.fckUnit, "Fck"},
                                                                {&r.form.esUnit, "Es"}};
    for (const auto& [unit, name] : units)
        if (unitFactor(*unit) == 0) {
            reportInputMessage(r,
                               std::string("A unidade \"") + *unit + "\" de " + name +
                                   " não é conhecida; escolha uma unidade da lista.",
                               "");
            return;
        }
    if (!findSteelClass(r.form.steelClass)) {
        reportInputMessage(
            r, "O aço \"" + r.form.steelClass + "\" não é conhecido; escolha um aço da lista.", "");
        return;
    }
    // Likewise a class outside the list would keep the nominal cover of an
    // earlier run (the execution tolerance alone in the first), and an unknown
    // preset stirrup the diameter of an earlier one (0 cm in the first): the
    // column could pass with too little cover or no stirrup.
    if (!findExposureClass(r.form.exposureClass)) {
        reportInputMessage(r,
                           "A classe de agressividade ambiental \"" + r.form.exposureClass +
                               "\" não é conhecida; escolha uma classe da lista.",
                           "");
        return;
    }
    if (r.form.stirrupPreset.value && stirrupLabelIndex(r.form.presetStirrupDiameter) == 0) {
        reportInputMessage(r,
                           "O estribo pré-definido \"" + r.form.presetStirrupDiameter +
                               "\" não é conhecido; escolha um estribo da lista.",
                           "");
        return;
    }
}

bool checkDerived(RunContext& r) {
    const auto& d = r.s.der;
    for (double v : {d.Fcd, d.SigmaCd, d.Ac, d.Fyd, d.EpsYd, d.DPrimeRatio, d.Nu, d.Mu})
        if (!std::isfinite(v)) {
            if (!r.form.searchMode())
                reportMessage(r,
                              "Os valores dados levam a números fora do alcance do cálculo; "
                              "verifique γc, γs, Es e os esforços.",
                              "");
            else
                r.s.run.ErrorFlag = Flag::Yes;
            return false;
        }
    // The strain domains end at 10 per mille in the steel: a yield strain
    // beyond it (an Es typed in the wrong unit) leaves no domain where the
    // bars yield, and the neutral-axis search cannot settle.
    if (d.EpsYd >= 10) {
        if (!r.form.searchMode())
            reportMessage(r,
                          "Es = " + formatGeneral(r.s.in.Es, r.num) +
                              " kgf/cm2 leva a uma deformação de escoamento do aço de " +
                              formatFixed(d.EpsYd, 2, r.num) +
                              " por mil, acima do alongamento limite de 10 por mil; verifique o "
                              "valor e a unidade de Es.",
                          "");
        else
            r.s.run.ErrorFlag = Flag::Yes;
        return false;
    }
    return true;
}

bool dPrimeInRange(const Inputs& in, double dPrime_cm) {
    const double half_cm = std::min(in.Base, in.Height) / 2;
    return dPrime_cm > 0 && dPrime_cm < half_cm && std::isfinite(dPrime_cm);
}

void reportDPrimeOutOfRange(RunContext& r, double dPrime_cm) {
    const auto& in = r.s.in;
    const double half_cm = std::min(in.Base, in.Height) / 2;
    reportMessage(r,
                  "d' = " + formatGeneral(dPrime_cm, r.num) +
                      " cm: d' deve ser maior que zero e menor que a metade da menor "
                      "dimensão da seção (" +
                      formatGeneral(half_cm, r.num) + " cm).",
                  "");
}

bool checkDPrime(RunContext& r) {
    if (dPrimeInRange(r.s.in, r.s.in.DPrime)) return true;
    if (r.form.searchMode())
        r.s.run.ErrorFlag = Flag::Yes;
    else
        reportDPrimeOutOfRange(r, r.s.in.DPrime);
    return false;
}
