/*
 * Screens the numbers of a run before they are used. One function tests the general inputs in a
 * fixed order, stops at the first bad one with a Portuguese message, and makes the moment
 * non-negative only when every test has passed. The other tests d' against the section and returns
 * the verdict to its caller.
 */
#include "state/InputChecks.h"

#include "state/Messages.h"

#include <algorithm>
#include <cmath>

namespace {
struct Positive {
    double value;
    const char* name; // as the box's label reads
};
} // namespace

void CheckInputs(Run& r) {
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
    // Finiteness comes first, so the sign tests below never meet a NaN or an infinity.
    for (const auto& [v, name] : finite)
        if (!std::isfinite(v)) {
            ShowInputMessage(r, std::string("O valor de ") + name + " é grande demais.", "");
            return;
        }
    const Positive positive[] = {
        {in.GammaC, "γc"},
        {in.GammaS, "γs"},
        {in.Es, "Es"},
        {in.Precision, "Precisão (Outros valores)"},
        {in.Length, "Comprimento (cm)"},
    };
    // Written as a negated comparison, so zero is refused along with negative values.
    for (const auto& p : positive)
        if (!(p.value > 0)) {
            ShowInputMessage(r, std::string("O valor de ") + p.name + " deve ser maior que zero.",
                             "");
            return;
        }
    if (in.BarsOnBase < 2 || in.BarsOnHeight < 2) {
        ShowInputMessage(r,
                         in.BarsOnBase < 2
                             ? "O número de barras nas faces (Base) deve ser no mínimo 2."
                             : "O número de barras nas faces (Altura) deve ser no mínimo 2.",
                         "");
        return;
    }
    // The zone rules assume a non-negative moment; the symmetric section
    // needs the same steel for -Md as for Md.
    in.Md = std::fabs(in.Md);
}

// d' must lie strictly between zero and half the smaller side: for a 20 x 50 section the limit is
// 10, so 3 passes and 10 fails. In search mode a failure shows no message and only sets ErrorFlag,
// so a rejected candidate does not interrupt the search.
bool CheckDPrime(Run& r) {
    const auto& in = r.s.in;
    const double half_cm = std::min(in.Base, in.Height) / 2;
    if (in.DPrime > 0 && in.DPrime < half_cm && std::isfinite(in.DPrime)) return true;
    if (!r.form.searchMode())
        ShowMessage(r,
                    "d' = " + formatGeneral(in.DPrime, r.num) +
                        " cm: d' deve ser maior que zero e menor que a metade da menor "
                        "dimensão da seção (" +
                        formatGeneral(half_cm, r.num) + " cm).",
                    "");
    else
        r.s.run.ErrorFlag = "s";
    return false;
}
