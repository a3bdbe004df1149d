/*
 * Flattens the state of a finished run into plain report values, taking stored results as they are
 * and deriving the rest from the same state.
 */
#include "report/MemorialChecks.h"

#include "run/CapacityCheck.h"
#include "run/SecondOrder.h"

std::optional<IndependentCheckValues> independentCheckValuesOf(const DesignState& s) {
    const CheckState& c = s.check;
    if (!c.done) return std::nullopt;
    IndependentCheckValues v;
    const DesignForces forces = designForcesOf(s);
    v.nd_kgf = forces.nd_kgf;
    v.md_kgfcm = forces.md_kgfcm;
    v.mrd_kgfcm = c.mrd_kgfcm;
    v.eta = c.eta;
    v.etaN = c.etaN;
    v.nrdMax_kgf = c.nrdMax_kgf;
    v.nrdMin_kgf = c.nrdMin_kgf;
    v.axialCase = c.axialCase;
    // The curve, like the design forces, is worked out afresh from s, so s must still hold the
    // checked arrangement or they would disagree with the stored MRd and eta.
    for (const auto& p : interactionCurvePoints(capacitySectionOf(s)))
        v.curve.emplace_back(p.n_kgf, p.m_kgfcm);
    return v;
}

std::optional<SecondOrderValues> secondOrderValuesOf(const DesignState& s, const FormState& f,
                                                     NumberStyle num) {
    if (!s.secondOrder.result.enabled) return std::nullopt;
    const SecondOrderDisplay d = secondOrderDisplay(s, f, num);
    SecondOrderValues v;
    v.nu = s.secondOrder.result.nu;
    // Filled by position: symbol and unit stay empty, and the value is already text.
    for (const auto& line : d.lines)
        v.rows.push_back({line.quantity, "", line.value, "", line.item});
    for (const auto& n : s.secondOrder.result.notices) v.notices.emplace_back(n.text, n.item);
    return v;
}
