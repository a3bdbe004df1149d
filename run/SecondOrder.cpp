#include "run/SecondOrder.h"

#include <charconv>
#include <cmath>

SlendernessInput slendernessInputOf(const DesignState& s) {
    const Inputs& in = s.in;
    const SecondOrderInputs& so = in.SecondOrder;
    const double gn = s.der.GammaN;
    SlendernessInput x;
    x.enabled = true;
    x.height_cm = in.Height;
    x.base_cm = in.Base;
    x.le_cm = so.Le.value_or(in.Length);
    x.le_base_cm = so.LeBase.value_or(x.le_cm);
    x.fck_kgfcm2 = in.Fck;
    x.gamma_c = in.GammaC;
    x.ac_cm2 = s.der.Ac;
    x.nd_kgf = gn * in.Nd;
    x.md_kgfcm = gn * in.Md;
    if (so.M1dA) x.m1d_a_kgfcm = gn * *so.M1dA;
    if (so.M1dB) x.m1d_b_kgfcm = gn * *so.M1dB;
    x.transverse_load = so.TransverseLoad;
    x.method = so.Method;
    return x;
}

void adviseSecondOrder(RunContext& r) {
    DesignState& s = r.s;
    const SecondOrderInputs& in = s.in.SecondOrder;
    if (s.run.SearchMode || !in.Enabled) return;
    SecondOrderState& so = s.secondOrder;
    so = SecondOrderState{};
    if (!in.Unreadable.empty()) {
        so.result.enabled = true;
        for (const std::string& text : in.Unreadable)
            so.result.notices.push_back({NoticeKind::InvalidInput, text, ""});
        return;
    }
    so.result = checkSlenderness(slendernessInputOf(s), r.num);

    const double gn = s.der.GammaN;
    const double factor = in.MomentUnitFactor;
    if (!(gn > 0) || !(factor > 0)) return;
    if (!requiredMomentExceedsTyped(so.result.md_required_kgfcm, gn * s.in.Md)) return;
    // In the basis of the box: the run multiplies the box by γn.
    const double required = *so.result.md_required_kgfcm / gn / factor;
    so.offeredMoment = std::copysign(required, s.in.Md);
    const std::string question = requiredMomentQuestion(
        *so.result.required_source, required, std::fabs(s.in.Md) / factor, r.form.Combo5, r.num);
    so.useOffered = r.ui.askUseRequiredMoment(question);
}

std::string offeredMomentText(double value) {
    if (value == 0 || !std::isfinite(value)) return formatGeneral(value, kPoint);
    // On the 15-digit decimal form, so a moment that is 1234.57 exactly is
    // not raised to 1234.58 by a binary artefact.
    const DecimalDigits d = decimalDigits15(std::fabs(value));
    long long kept = std::stoll(d.digits.substr(0, 6));
    if (d.digits.find_first_not_of('0', 6) != std::string::npos) ++kept;
    const std::string scientific = std::to_string(kept) + "e" + std::to_string(d.exponent - 5);
    double magnitude = 0;
    std::from_chars(scientific.data(), scientific.data() + scientific.size(), magnitude);
    return formatGeneral(value < 0 ? -magnitude : magnitude, kPoint);
}

bool useRequiredMoment(const DesignState& s, FormState& f) {
    if (!s.secondOrder.offeredMoment) return false;
    TextBox& m1dA = f.secondOrder.m1dA;
    if (m1dA.text.find_first_not_of(" \t") == std::string::npos)
        m1dA.text = formatGeneral(readNumber(f.Text17.text), kPoint);
    f.Text17.text = offeredMomentText(*s.secondOrder.offeredMoment);
    return true;
}
