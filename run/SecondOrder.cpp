/*
 * Runs the slenderness check for a calculation, offers the moment it requires, and lays its
 * results out as text. checkSecondOrder fills s.secondOrder before the section is designed;
 * adviseSecondOrder compares that result with the design moment afterwards and may store an offer,
 * which useRequiredMoment writes into the form. Inside the state moments are in kgf·cm with γn
 * applied, while the Md box holds them without γn in its own unit, so each crossing divides by
 * both. secondOrderDisplay only reads what the last run left.
 */
#include "run/SecondOrder.h"

#include "model/Flags.h"
#include "model/FloatChars.h"
#include "run/Messages.h"

#include <cmath>

// Needs GammaN and Ac already derived in s.der. The switch is set without a test because
// checkSecondOrder leaves earlier when the check is off.
SlendernessInput slendernessInputOf(const DesignState& s) {
    const Inputs& in = s.in;
    const SecondOrderInputs& so = in.SecondOrder;
    const double gn = s.der.GammaN;
    SlendernessInput x;
    x.enabled = true;
    x.height_cm = in.Height;
    x.base_cm = in.Base;
    x.le_cm = so.Le.value_or(in.Length);
    // Depends on le_cm being set just above: with both boxes empty and a length of 300 both
    // directions get 300, and with le typed as 250 the base direction gets 250 too.
    x.le_base_cm = so.LeBase.value_or(x.le_cm);
    x.fck_kgfcm2 = in.Fck;
    x.gamma_c = in.GammaC;
    x.ac_cm2 = s.der.Ac;
    x.nd_kgf = gn * in.Nd;
    x.md_kgfcm = gn * in.Md;
    x.md_base_kgfcm = gn * in.MdBase;
    // An empty end moment stays unset and does not become zero, so the check can tell it from a
    // typed 0.
    if (so.M1dA) x.m1d_a_kgfcm = gn * *so.M1dA;
    if (so.M1dB) x.m1d_b_kgfcm = gn * *so.M1dB;
    x.transverse_load = so.TransverseLoad;
    x.method = so.Method;
    return x;
}

namespace {
// The notices that end the run: the approximate methods do not apply, or
// the column is not allowed, in one direction or the other.
bool endsTheRun(NoticeKind k) {
    return k == NoticeKind::MethodsDoNotApply || k == NoticeKind::SlendernessNotAllowed ||
           k == NoticeKind::OtherDirectionMethodsDoNotApply ||
           k == NoticeKind::OtherDirectionNotAllowed;
}
} // namespace

void checkSecondOrder(RunContext& r) {
    DesignState& s = r.s;
    const SecondOrderInputs& in = s.in.SecondOrder;
    SecondOrderState& so = s.secondOrder;
    // Reset before any return, so that a run with the check off leaves neither an old result nor
    // an old offer behind.
    so = SecondOrderState{};
    if (!in.Enabled) return;
    if (!in.Unreadable.empty()) {
        // Marked enabled although nothing was computed, so that secondOrderDisplay goes on to show
        // these sentences. Unreadable text does not end the run: no error flag is set and no
        // message is reported here.
        so.result.enabled = true;
        for (const std::string& text : in.Unreadable)
            so.result.notices.push_back({NoticeKind::InvalidInput, text, ""});
        return;
    }
    so.result = checkSlenderness(slendernessInputOf(s), r.num);
    for (const SlendernessNotice& n : so.result.notices) {
        if (!endsTheRun(n.kind)) continue;
        // A candidate of the search is rejected silently by the flag; only a normal run reports
        // the notice.
        if (s.run.SearchMode)
            s.run.ErrorFlag = Flag::Yes;
        else
            reportMessage(r, n.text, n.item);
    }
}

void adviseSecondOrder(RunContext& r) {
    DesignState& s = r.s;
    const SecondOrderInputs& in = s.in.SecondOrder;
    if (s.run.SearchMode || !in.Enabled) return;
    SecondOrderState& so = s.secondOrder;
    if (!so.result.enabled) return;
    const double gn = s.der.GammaN;
    const double factor = in.MomentUnitFactor;
    // Written as negated comparisons so that a NaN also leaves here, before the divisions below.
    if (!(gn > 0) || !(factor > 0)) return;
    const double designed_kgfcm = s.verdict.designMoment_kgfcm;
    // The lines below read the required moment and its source without a test, so both must hold a
    // value whenever this comparison lets the run continue.
    if (!requiredMomentExceedsTyped(so.result.md_required_kgfcm, designed_kgfcm)) return;
    // In the basis of the box: the run multiplies the box by γn.
    const double required = *so.result.md_required_kgfcm / gn / factor;
    // Takes the sign of the typed Md, so the bending keeps its direction. With γn = 1.2 and a unit
    // worth 100 kgf·cm, 120000 becomes 1000, or -1000 for a negative Md. The question shows both
    // moments without sign.
    so.offeredMoment = std::copysign(required, s.in.Md);
    const std::string question = requiredMomentQuestion(
        *so.result.required_source, required, std::fabs(s.in.Md) / factor, in.MomentUnit, r.num);
    // The offer stays stored whatever the answer; useRequiredMoment looks at offeredMoment and not
    // at this answer.
    so.useOffered = r.ui.askUseRequiredMoment(question);
}

std::string offeredMomentText(double value) {
    if (value == 0 || !std::isfinite(value)) return formatGeneral(value, kPoint);
    // On the 15-digit decimal form, so a moment that is 1234.57 exactly is
    // not raised to 1234.58 by a binary artefact.
    const DecimalDigits d = decimalDigits15(std::fabs(value));
    // For 1234.561 the first six digits give 123456; the digit 1 after them raises it to 123457,
    // and the exponent 3 - 5 = -2 makes 1234.57. A carry needs no special case, since 999999
    // simply becomes 1000000.
    long long kept = std::stoll(d.digits.substr(0, 6));
    if (d.digits.find_first_not_of('0', 6) != std::string::npos) ++kept;
    // Scaled as decimal text and then parsed, because multiplying by a power of ten could bring a
    // binary artefact back.
    const std::string scientific = std::to_string(kept) + "e" + std::to_string(d.exponent - 5);
    double magnitude = 0;
    float_chars::parseDouble(scientific.data(), scientific.data() + scientific.size(), magnitude);
    return formatGeneral(value < 0 ? -magnitude : magnitude, kPoint);
}

bool useRequiredMoment(const DesignState& s, FormState& f) {
    if (!s.secondOrder.offeredMoment) return false;
    TextBox& m1dA = f.secondOrder.m1dA;
    // Must come before the Md box is overwritten, as that box is the source. With Md 1000 and an
    // offer of 1500, M1d,A takes 1000 and Md 1500; at the next offer M1d,A is no longer empty and
    // stays 1000.
    if (m1dA.text.find_first_not_of(" \t") == std::string::npos)
        m1dA.text = formatGeneral(readNumber(f.md.text), kPoint);
    f.md.text = offeredMomentText(*s.secondOrder.offeredMoment);
    return true;
}

namespace {
const char* const kNone = "—";

const char* itemOf(RequiredMomentSource source) {
    switch (source) {
    case RequiredMomentSource::Curvature:
        return "15.8.3.3.2";
    case RequiredMomentSource::Stiffness:
        return "15.8.3.3.3";
    case RequiredMomentSource::MinimumMoment:
        return "11.3.3.4.3";
    case RequiredMomentSource::EndMoment:
        return "15.8.2";
    // A moment typed by the user comes from no item of the standard, so the cell stays empty.
    case RequiredMomentSource::TypedMoment:
        break;
    }
    return "";
}

std::string secondOrderVerdict(const std::optional<double>& lambda,
                               const std::optional<double>& lambda_1, bool needed,
                               bool methodApplies) {
    // The order of the tests matters: without λ nothing was checked, and a missing λ1 must be
    // caught before `needed` is read, which would otherwise claim that the effects are negligible.
    if (!lambda) return kNone;
    if (!lambda_1) return "não há (Nd ≤ 0)";
    if (!needed) return "desprezíveis (λ ≤ λ1)";
    // Past 90 the notices say which methods the column needs.
    return methodApplies ? "necessários (λ > λ1)" : "necessários (λ > 90)";
}
} // namespace

SecondOrderDisplay secondOrderDisplay(const DesignState& s, const FormState& f, NumberStyle num) {
    SecondOrderDisplay d;
    // Looks at the tick as it is now, not as it was in the last run, so unticking hides results
    // that still exist.
    if (f.secondOrder.verify.value != 1) {
        d.heading = "A verificação está desligada: marque \"Verificar efeitos de 2ª ordem\" e "
                    "calcule.";
        return d;
    }
    const SlendernessResult& r = s.secondOrder.result;
    if (!r.enabled) {
        d.heading = "Sem resultados: calcule com a verificação marcada. Um cálculo que para antes "
                    "da análise da seção não verifica os efeitos de 2ª ordem.";
        return d;
    }
    // Unit and factor come from the inputs of the last run and not from the form, so changing the
    // unit box afterwards does not relabel old values.
    const SecondOrderInputs& in = s.in.SecondOrder;
    const double factor = in.MomentUnitFactor;
    const std::string& unit = in.MomentUnit;
    const double gn = s.der.GammaN;
    d.heading = "Valores de cálculo do último cálculo, com γn = " + formatFixed(gn, 2, num) +
                " como na análise da seção; momentos em " + unit + ".";

    auto fixed = [&](const std::optional<double>& v, int decimals, const std::string& suffix) {
        return v ? formatFixed(*v, decimals, num) + suffix : std::string(kNone);
    };
    auto moment = [&](const std::optional<double>& v_kgfcm) {
        // A factor that is zero, negative or NaN gives the dash instead of a meaningless quotient.
        if (!v_kgfcm || !(factor > 0)) return std::string(kNone);
        return formatFixed(*v_kgfcm / factor, 2, num) + " " + unit;
    };
    auto line = [&d](const char* quantity, std::string value, const char* item) {
        d.lines.push_back({quantity, std::move(value), item});
    };
    line("le", fixed(r.le_cm, 2, " cm"), "");
    line("λ", fixed(r.lambda, 2, ""), "15.8.2");
    line("λ1", fixed(r.lambda_1, 2, ""), "15.8.2");
    line("αb", fixed(r.alpha_b, 2, ""), "15.8.2");
    line("e1 = |M1d,A| / Nd", fixed(r.e1_cm, 2, " cm"), "15.8.2");
    line("M1d,A", moment(r.m1d_a_kgfcm), "15.8.2");
    line("M1d,B", moment(r.m1d_b_kgfcm), "15.8.2");
    line("M1d,min", moment(r.m1d_min_kgfcm), "11.3.3.4.3");
    line("ν = Nd / (Ac fcd)", fixed(r.nu, 3, ""), "15.8.3.3.2");
    line("1/r", fixed(r.inverse_radius_per_cm, 6, " 1/cm"), "15.8.3.3.2");
    line("e2", fixed(r.e2_cm, 2, " cm"), "15.8.3.3.2");
    line("Md,tot (curvatura aproximada)", moment(r.md_tot_curvature_kgfcm), "15.8.3.3.2");
    line("Md,tot (rigidez κ aproximada)", moment(r.md_tot_kappa_kgfcm), "15.8.3.3.3");
    line("Md exigido", moment(r.md_required_kgfcm),
         r.required_source ? itemOf(*r.required_source) : "");
    std::optional<double> forBox;
    // Only γn is taken out here, because `moment` divides by the unit factor. The line appears
    // even when no offer was made.
    if (r.md_required_kgfcm && gn > 0) forBox = *r.md_required_kgfcm / gn;
    line("Md exigido / γn (na caixa Md)", moment(forBox), "");
    line("Efeitos locais de 2ª ordem",
         secondOrderVerdict(r.lambda, r.lambda_1, r.needs_second_order, r.method_applies),
         "15.8.2");
    const OtherDirectionResult& o = r.other_direction;
    line("Direção da Base: le", fixed(o.le_cm, 2, " cm"), "");
    line("Direção da Base: λ", fixed(o.lambda, 2, ""), "15.8.2");
    line("Direção da Base: λ1", fixed(o.lambda_1, 2, ""), "15.8.2");
    line("Direção da Base: 2ª ordem",
         secondOrderVerdict(o.lambda, o.lambda_1, o.needs_second_order, o.method_applies),
         "15.8.2");
    line("Direção da Base: M1d,min", moment(o.m1d_min_kgfcm), "11.3.3.4.3");
    const char* kappaItem =
        in.Method == SecondOrderMethod::ApproximateStiffness ? "15.8.3.3.3" : "15.8.3.3.2";
    line("Direção da Base: Md,tot", moment(o.md_tot_kgfcm), kappaItem);
    for (const SlendernessNotice& n : r.notices)
        d.notices.push_back(n.item.empty() ? n.text : n.text + " (" + n.item + ")");
    return d;
}
