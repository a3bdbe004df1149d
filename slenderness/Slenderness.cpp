/*
 * Computes slenderness, minimum moments and second-order total moments of a rectangular column in
 * two directions. checkSlenderness validates the input, then runs checkBendingPlane and
 * checkOtherDirection, which fill one shared SlendernessResult and append notices to it; the
 * required moment comes from the bending plane alone. The formulas at the top keep no state and
 * assume valid values, so validation has to come first. Comparisons are made on rounded values,
 * slenderness at two decimals and moments at four, so that decisions agree with the printed text.
 */
#include "slenderness/Slenderness.h"

#include "slenderness/Texts.h"
#include "model/PortableMath.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace txt = slenderness_text;

double minimumFirstOrderMoment_kgfcm(double nd_kgf, double h_cm) {
    return nd_kgf * (1.5 + 0.03 * h_cm);
}

MinimumMoments minimumMoments(double nd_kgf, double md_kgfcm, double h_cm, double b_cm,
                              bool applied) {
    MinimumMoments m;
    m.design_kgfcm = md_kgfcm;
    // With the rule off, or with Nd zero, negative or NaN, the typed moment passes through and the
    // other fields keep their zero defaults.
    if (!applied || !(nd_kgf > 0)) return m;
    m.m1d_min_kgfcm = minimumFirstOrderMoment_kgfcm(nd_kgf, h_cm);
    m.m1d_min_base_kgfcm = minimumFirstOrderMoment_kgfcm(nd_kgf, b_cm);
    m.base_kgfcm = m.m1d_min_base_kgfcm;
    m.governs = roundK(std::fabs(md_kgfcm), 4) < roundK(m.m1d_min_kgfcm, 4);
    // The minimum takes the sign of Md so that the same face stays in tension. Nd = 10000 kgf and
    // h = 40 cm give 10000 · (1.5 + 1.2) = 27000 kgf·cm, so a typed −20000 becomes −27000.
    if (m.governs) m.design_kgfcm = md_kgfcm < 0 ? -m.m1d_min_kgfcm : m.m1d_min_kgfcm;
    return m;
}

double slendernessIndex(double le_cm, double h_cm) {
    // A rectangle's radius of gyration is h/√12, hence the factor; le = 300 cm and h = 30 cm give
    // 34.64.
    return std::sqrt(12.0) * le_cm / h_cm;
}

double alphaBFromEndMoments(double m1d_a, double m1d_b) {
    // A zero divisor leaves no ratio to take, so αb gets its upper bound.
    if (m1d_a == 0) return 1.0;
    // Opposite signs lower αb: M1d,B = −M1d,A gives 0.60 − 0.40 = 0.20, which the clamp raises to
    // 0.40.
    return std::clamp(0.60 + 0.40 * m1d_b / m1d_a, 0.40, 1.00);
}

double slendernessLimit(double e1_cm, double h_cm, double alpha_b) {
    // A smaller αb raises the limit: e1/h = 0.1 gives 26.25, clamped to 35, with αb = 1, but 65.63
    // with αb = 0.40.
    return std::clamp((25 + 12.5 * e1_cm / h_cm) / alpha_b, 35.0, 90.0);
}

double approximateCurvature_per_cm(double nu, double h_cm) {
    // ν + 0,5 not below 1 keeps 1/r within 0,005 / h.
    return 0.005 / (h_cm * std::max(nu + 0.5, 1.0));
}

double totalMomentByCurvature_kgfcm(double alpha_b, double m1d_a_kgfcm, double nd_kgf, double le_cm,
                                    double inverse_radius_per_cm) {
    const double md_tot =
        alpha_b * m1d_a_kgfcm + nd_kgf * le_cm * le_cm / 10 * inverse_radius_per_cm;
    // An αb below 1 can pull the sum under M1d,A, so the first-order moment is kept as the floor.
    return std::max(md_tot, m1d_a_kgfcm);
}

double totalMomentByStiffness_kgfcm(double alpha_b, double m1d_a_kgfcm, double nd_kgf, double le_cm,
                                    double h_cm) {
    const double a = 5 * h_cm;
    const double b =
        h_cm * h_cm * nd_kgf - nd_kgf * le_cm * le_cm / 320 - 5 * h_cm * alpha_b * m1d_a_kgfcm;
    // M1d,A has to be a magnitude: a negative one would put a negative number under the square
    // root below and give NaN. With a > 0 and c ≤ 0 the discriminant cannot be negative.
    const double minus_c = nd_kgf * h_cm * h_cm * alpha_b * m1d_a_kgfcm; // c ≤ 0
    // √(b² − 4ac) without squaring b, then the form of the root that adds two
    // terms of one sign: no cancellation whichever sign b has.
    const double root_disc = portableHypot(b, 2 * std::sqrt(a * minus_c));
    // Both branches give the same larger root. With a = 1 and −c = 2 the root of the discriminant
    // is 3 for b = ±1: b = −1 gives (3 + 1)/2 = 2, and b = 1 gives 4/(1 + 3) = 1.
    const double m = b <= 0 ? (root_disc - b) / (2 * a) : 2 * minus_c / (b + root_disc);
    return std::max(m, m1d_a_kgfcm);
}

// An empty or non-finite moment asks nothing. The typed moment counts by magnitude: for −100000
// kgf·cm the required one has to pass 100500.
bool requiredMomentExceedsTyped(std::optional<double> md_required_kgfcm, double md_kgfcm) {
    if (!md_required_kgfcm || !std::isfinite(*md_required_kgfcm) || !std::isfinite(md_kgfcm))
        return false;
    // Compared at four decimals of kgf·cm: exactly 0,5 % above does not ask.
    return roundK(*md_required_kgfcm, 4) > roundK(1.005 * std::fabs(md_kgfcm), 4);
}

namespace {

bool isNumber(double x) {
    return std::isfinite(x);
}
bool positive(double x) {
    return std::isfinite(x) && x > 0;
}

// λ against its limits at the two decimals the notices show, so that the
// sentence the engineer reads agrees with the decision ("35,00 > 35,00" never).
bool slendernessAbove(double lambda, double limit) {
    // A λ of 35.004 against a limit of 35 rounds to 35.00 and is not above it.
    return roundK(lambda, 2) > roundK(limit, 2);
}

// Moments at four decimals of kgf·cm: a moment typed equal to the minimum is
// not below it because of a binary artefact.
bool momentBelow(double m_kgfcm, double limit_kgfcm) {
    return roundK(m_kgfcm, 4) < roundK(limit_kgfcm, 4);
}

// The largest candidate of Md,req; on a tie the later one in the list, so a
// second-order moment equal to M1d,A is still named as such.
struct Candidate {
    double value;
    RequiredMomentSource source;
};
void require(SlendernessResult& r, std::initializer_list<Candidate> candidates) {
    // The list must hold at least one candidate, because its first element is read
    // unconditionally. The order of the list matters too, since it settles ties.
    Candidate best = *candidates.begin();
    for (const Candidate& c : candidates)
        if (c.value >= best.value) best = c;
    r.md_required_kgfcm = best.value;
    r.required_source = best.source;
}

// Md,tot of the chosen method with αb = 1 from a first-order moment already
// at least the minimum (magnitude), in one direction.
double totalMomentOf(const SlendernessInput& in, double m_first, double nd, double le_cm,
                     double dimension_cm) {
    // Only the curvature method needs ν, so the materials are not read for the stiffness method.
    if (in.method == SecondOrderMethod::ApproximateCurvature) {
        const double nu = nd / (in.ac_cm2 * in.fck_kgfcm2 / in.gamma_c);
        return totalMomentByCurvature_kgfcm(1, m_first, nd, le_cm,
                                            approximateCurvature_per_cm(nu, dimension_cm));
    }
    return totalMomentByStiffness_kgfcm(1, m_first, nd, le_cm, dimension_cm);
}

void checkOtherDirection(const SlendernessInput& in, SlendernessResult& r, NumberStyle style) {
    OtherDirectionResult& o = r.other_direction;
    // A bad length ends this direction only; what checkBendingPlane has already put into r stays.
    if (!positive(in.le_base_cm)) {
        r.notices.push_back(txt::invalidBaseLength(std::isinf(in.le_base_cm) && in.le_base_cm > 0));
        return;
    }
    o.le_cm = in.le_base_cm;
    const double b = in.base_cm;
    const double lambda = slendernessIndex(in.le_base_cm, b);
    o.lambda = lambda;
    o.method_applies = !slendernessAbove(lambda, 90);
    if (slendernessAbove(lambda, 200)) {
        r.notices.push_back(txt::otherDirectionNotAllowed(lambda, style));
        return;
    }
    // No notice is added here, since checkBendingPlane has already reported the lack of
    // compression.
    if (!(in.nd_kgf > 0)) return;
    // The moment typed about the other axis, at least the minimum; without
    // one, e1 = 0. No end moments there: αb = 1.
    const double nd = in.nd_kgf;
    const double m_min = minimumFirstOrderMoment_kgfcm(nd, b);
    o.m1d_min_kgfcm = m_min;
    // checkSlenderness does not validate this moment, so a NaN or infinite one is taken as zero
    // here instead of spreading into λ1.
    const double m_typed = std::isfinite(in.md_base_kgfcm) ? std::fabs(in.md_base_kgfcm) : 0;
    // The eccentricity comes from the typed moment, not from the minimum that may replace it
    // below; the larger value would raise λ1 and could hide the need for second-order effects.
    const double lambda_1 = slendernessLimit(m_typed / nd, b, 1);
    o.lambda_1 = lambda_1;
    o.needs_second_order = slendernessAbove(lambda, lambda_1);
    if (!o.needs_second_order) return;
    if (!o.method_applies) {
        r.notices.push_back(txt::otherDirectionMethodsDoNotApply(lambda, style));
        return;
    }
    const bool minimum = momentBelow(m_typed, m_min);
    r.notices.push_back(txt::otherDirectionNeeded(lambda, lambda_1, !minimum, style));
    const double m_first = minimum ? m_min : m_typed;
    o.md_tot_kgfcm = totalMomentOf(in, m_first, nd, in.le_base_cm, b);
}

void checkBendingPlane(const SlendernessInput& in, SlendernessResult& r, NumberStyle style) {
    const double h = in.height_cm;
    const double nd = in.nd_kgf;
    // The fallbacks run before the swap: no M1d,A means Md, and no M1d,B means M1d,A, which makes
    // the end-moment ratio 1. Signs are kept because αb depends on them.
    double m_a = in.m1d_a_kgfcm.value_or(in.md_kgfcm);
    double m_b = in.m1d_b_kgfcm.value_or(m_a);
    // M1d,A is the end moment of the larger magnitude (a zero M1d,A with a
    // non-zero M1d,B is such a swap).
    if (std::fabs(m_b) > std::fabs(m_a)) {
        std::swap(m_a, m_b);
        r.notices.push_back(txt::endMomentsSwapped());
    }
    r.m1d_a_kgfcm = m_a;
    r.m1d_b_kgfcm = m_b;
    const double md_typed = std::fabs(in.md_kgfcm);
    const double m_a_abs = std::fabs(m_a);

    const bool le_valid = positive(in.le_cm);
    if (le_valid) {
        r.le_cm = in.le_cm;
        r.lambda = slendernessIndex(in.le_cm, h);
    } else {
        // The check goes on without a length: λ stays empty, but e1, the minimum moment and λ1 can
        // still be found.
        r.notices.push_back(txt::invalidLength(std::isinf(in.le_cm) && in.le_cm > 0));
    }

    if (!(nd > 0)) {
        // Tension or no force: nothing buckles; the design moment is the
        // larger of the first-order moments.
        r.notices.push_back(txt::noCompression());
        if (r.lambda) {
            r.method_applies = !slendernessAbove(*r.lambda, 90);
            if (slendernessAbove(*r.lambda, 200))
                r.notices.push_back(txt::slendernessNotAllowed(*r.lambda, style));
        }
        // Both candidates are magnitudes, so the required moment carries no sign.
        require(r, {{md_typed, RequiredMomentSource::TypedMoment},
                    {m_a_abs, RequiredMomentSource::EndMoment}});
        return;
    }

    const double m_min = minimumFirstOrderMoment_kgfcm(nd, h);
    r.m1d_min_kgfcm = m_min;
    // e1 of the M1d,A given, before the minimum stands in for it.
    const double e1 = m_a_abs / nd;
    r.e1_cm = e1;
    const bool minimum_governs = momentBelow(m_a_abs, m_min);
    if (minimum_governs) r.notices.push_back(txt::minimumMomentGoverns(style));
    const double m_a_design = minimum_governs ? m_min : m_a_abs;
    // alphaBFromEndMoments gets the signed moments after the swap, which keeps its ratio within −1
    // and 1.
    const double alpha_b =
        in.transverse_load || minimum_governs ? 1.0 : alphaBFromEndMoments(m_a, m_b);
    r.alpha_b = alpha_b;
    const double lambda_1 = slendernessLimit(e1, h, alpha_b);
    r.lambda_1 = lambda_1;
    // Without a valid length nothing below can be decided, and the required moment stays empty.
    if (!r.lambda) return;

    const double lambda = *r.lambda;
    r.needs_second_order = slendernessAbove(lambda, lambda_1);
    r.method_applies = !slendernessAbove(lambda, 90);
    // The limit of 200 is tested before that of 90 because a λ past 200 fails both and should get
    // the stronger notice. Either return leaves the required moment empty.
    if (slendernessAbove(lambda, 200)) {
        r.notices.push_back(txt::slendernessNotAllowed(lambda, style));
        return;
    }
    if (!r.method_applies) {
        r.notices.push_back(txt::methodsDoNotApply(lambda, style));
        return;
    }
    if (!r.needs_second_order) {
        r.notices.push_back(txt::secondOrderNotNeeded(lambda, lambda_1, style));
        // The minimum still competes here, since it is required even where second-order effects
        // may be neglected.
        require(r, {{md_typed, RequiredMomentSource::TypedMoment},
                    {m_a_abs, RequiredMomentSource::EndMoment},
                    {m_min, RequiredMomentSource::MinimumMoment}});
        return;
    }

    r.notices.push_back(txt::secondOrderNeeded(lambda, lambda_1, style));
    // ν with fcd = fck / γc itself, not the 0,85 fcd of the section analysis.
    const double nu = nd / (in.ac_cm2 * in.fck_kgfcm2 / in.gamma_c);
    const double inv_r = approximateCurvature_per_cm(nu, h);
    r.nu = nu;
    r.inverse_radius_per_cm = inv_r;
    // For le = 600 cm, h = 40 cm and ν = 0.5, 1/r is 0.000125 and e2 = 36000 · 0.000125 = 4.5 cm.
    r.e2_cm = in.le_cm * in.le_cm / 10 * inv_r;
    const double by_curvature =
        totalMomentByCurvature_kgfcm(alpha_b, m_a_design, nd, in.le_cm, inv_r);
    const double by_kappa = totalMomentByStiffness_kgfcm(alpha_b, m_a_design, nd, in.le_cm, h);
    // Results of both methods are stored for the reader; only the chosen one competes for the
    // required moment.
    r.md_tot_curvature_kgfcm = by_curvature;
    r.md_tot_kappa_kgfcm = by_kappa;
    const bool curvature = in.method == SecondOrderMethod::ApproximateCurvature;
    require(r, {{md_typed, RequiredMomentSource::TypedMoment},
                {m_a_abs, RequiredMomentSource::EndMoment},
                {m_min, RequiredMomentSource::MinimumMoment},
                {curvature ? by_curvature : by_kappa,
                 curvature ? RequiredMomentSource::Curvature : RequiredMomentSource::Stiffness}});
}

} // namespace

// Follows the steps of checkOtherDirection for one direction, but writes no notices and returns
// empty where there is no second-order moment to give.
std::optional<double> combinationTotalMoment_kgfcm(const SlendernessInput& in, double nd_kgf,
                                                   double m1d_kgfcm, double dimension_cm,
                                                   double le_cm) {
    // The negated comparison also refuses a NaN force, which a plain nd_kgf <= 0 would let
    // through.
    if (!(nd_kgf > 0) || !std::isfinite(nd_kgf) || !std::isfinite(m1d_kgfcm) ||
        !positive(dimension_cm) || !positive(le_cm) || !positive(in.ac_cm2) ||
        !positive(in.fck_kgfcm2) || !positive(in.gamma_c))
        return std::nullopt;
    const double lambda = slendernessIndex(le_cm, dimension_cm);
    const double m_typed = std::fabs(m1d_kgfcm);
    const double lambda_1 = slendernessLimit(m_typed / nd_kgf, dimension_cm, 1);
    if (!slendernessAbove(lambda, lambda_1) || slendernessAbove(lambda, 90)) return std::nullopt;
    const double m_min = minimumFirstOrderMoment_kgfcm(nd_kgf, dimension_cm);
    const double m_first = momentBelow(m_typed, m_min) ? m_min : m_typed;
    const double m = totalMomentOf(in, m_first, nd_kgf, le_cm, dimension_cm);
    // Finite inputs can still overflow in the products, and such a result is given as empty.
    if (!std::isfinite(m)) return std::nullopt;
    return m;
}

bool allValuesFinite(const SlendernessResult& r) {
    // The values are listed by hand: a new optional in SlendernessResult goes unchecked until its
    // address is added here. Empty ones pass.
    for (const auto* v :
         {&r.le_cm, &r.lambda, &r.lambda_1, &r.alpha_b, &r.e1_cm, &r.m1d_a_kgfcm, &r.m1d_b_kgfcm,
          &r.m1d_min_kgfcm, &r.nu, &r.inverse_radius_per_cm, &r.e2_cm, &r.md_tot_curvature_kgfcm,
          &r.md_tot_kappa_kgfcm, &r.md_required_kgfcm, &r.other_direction.le_cm,
          &r.other_direction.lambda, &r.other_direction.lambda_1, &r.other_direction.m1d_min_kgfcm,
          &r.other_direction.md_tot_kgfcm})
        if (*v && !std::isfinite(**v)) return false;
    return true;
}

SlendernessResult checkSlenderness(const SlendernessInput& in, NumberStyle style) {
    SlendernessResult r;
    r.enabled = in.enabled;
    if (!in.enabled) return r;

    // These tests do not stop at the first bad group, so several notices can appear together. The
    // empty notice list is then the gate for the calculation. Lengths are left to each direction,
    // so that one bad length does not block the other.
    if (!positive(in.height_cm) || !positive(in.base_cm))
        r.notices.push_back(txt::invalidSection());
    if (!positive(in.fck_kgfcm2) || !positive(in.gamma_c) || !positive(in.ac_cm2))
        r.notices.push_back(txt::invalidMaterial());
    if (!isNumber(in.nd_kgf)) r.notices.push_back(txt::invalidForce());
    if (!isNumber(in.md_kgfcm) || (in.m1d_a_kgfcm && !isNumber(*in.m1d_a_kgfcm)) ||
        (in.m1d_b_kgfcm && !isNumber(*in.m1d_b_kgfcm)))
        r.notices.push_back(txt::invalidMoments());

    if (r.notices.empty()) {
        checkBendingPlane(in, r, style);
        checkOtherDirection(in, r, style);
        if (!allValuesFinite(r)) {
            // Values so large that a product overflows: nothing is told.
            r = SlendernessResult{};
            // The reset has dropped the partial values and their notices, so the flag has to be
            // set again for the result to read as a check that ran.
            r.enabled = true;
            r.notices.push_back(txt::outOfRange());
        }
    }
    // Notices keep the order in which they were added, the bending plane before the base
    // direction.
    return r;
}
