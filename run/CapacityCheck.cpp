#include "run/CapacityCheck.h"

#include "state/Flags.h"
#include "state/Numbers.h"
#include "state/Vocabulary.h"

#include <cmath>

using capacity::CapacitySection;

CapacitySection capacitySectionOf(const DesignState& s) {
    CapacitySection c;
    // Without a steel class there is no steel law: the section stays invalid.
    if (!s.in.choices.Steel) return c;
    c.b_cm = s.in.Base;
    c.h_cm = s.in.Height;
    c.dPrime_cm = s.in.DPrime;
    c.layers = s.in.BarsOnHeight;
    c.barsOnBase = s.in.BarsOnBase;
    c.barArea_cm2 = s.det.BarArea;
    c.sigmaCd_kgfcm2 = s.der.SigmaCd;
    c.fyd_kgfcm2 = s.der.Fyd;
    c.es_kgfcm2 = s.in.Es;
    c.law = s.in.choices.Steel->law;
    return c;
}

CapacitySection theoreticalSectionOf(const DesignState& s) {
    return capacity::withTotalSteelArea(capacitySectionOf(s), s.res.AsTheoretical);
}

DesignForces designForcesOf(const DesignState& s) {
    return {s.der.GammaN * s.in.Nd, s.der.GammaN * s.in.Md};
}

std::vector<capacity::CurvePoint> interactionCurvePoints(const CapacitySection& section) {
    std::vector<capacity::CurvePoint> points(capacity::kMaxCurvePoints);
    const capacity::CurveResult r = capacity::interactionCurve(section, points);
    points.resize(std::size_t(r.count));
    return points;
}

bool exceedsCapacity(double eta) {
    if (std::isnan(eta)) return false;
    if (!std::isfinite(eta)) return eta > 0;
    return readNumber(formatFixed(eta, 2, kPoint)) > 1.0;
}

std::string utilizationText(double eta, NumberStyle num) {
    return std::isfinite(eta) ? formatFixed(eta, 2, num) : std::string("∞");
}

double inUnit(double value, const std::string& unit) {
    const double factor = unitFactor(unit);
    return factor > 0 ? value / factor : value;
}

std::string capacityNoticeText(const CheckState& c, DesignForces forces, NumberStyle num) {
    const auto force = [&](double kgf) {
        return formatFixed(inUnit(kgf, c.forceUnit), 2, num) + " " + c.forceUnit;
    };
    const auto moment = [&](double kgfcm) {
        return formatFixed(inUnit(kgfcm, c.momentUnit), 2, num) + " " + c.momentUnit;
    };
    const std::string eta = " (η = " + utilizationText(c.eta, num) + ").";
    const std::string start = "Verificação independente: a seção adotada ";
    if (!c.axialCase)
        return start + "resiste a MRd = " + moment(c.mrd_kgfcm) +
               " para γn·Nd = " + force(forces.nd_kgf) +
               ", menor que γn·Md = " + moment(std::fabs(forces.md_kgfcm)) + eta;
    if (forces.nd_kgf >= 0)
        return start + "não resiste à força normal: γn·Nd = " + force(forces.nd_kgf) +
               " excede NRd,máx = " + force(c.nrdMax_kgf) + eta;
    return start + "não resiste à força normal: a tração γn·Nd = " + force(forces.nd_kgf) +
           " excede NRd,mín = " + force(c.nrdMin_kgf) + eta;
}

void runCapacityCheck(RunContext& r) {
    auto& s = r.s;
    CheckState c;
    c.forceUnit = r.form.forceUnit;
    c.momentUnit = r.form.momentUnit;
    const DesignForces forces = designForcesOf(s);
    if (s.det.BarArea > 0) {
        const capacity::Utilization u =
            capacity::utilization(capacitySectionOf(s), forces.nd_kgf, forces.md_kgfcm);
        if (u.valid) {
            c.done = true;
            c.mrd_kgfcm = u.mrd_kgfcm;
            c.eta = u.eta;
            c.etaN = u.etaN;
            c.axialCase = u.axialCase;
            c.nrdMax_kgf = u.nrdMax_kgf;
            c.nrdMin_kgf = u.nrdMin_kgf;
        }
    }
    // A second opinion on an accepted design: a run that already ends in
    // "erro" has told the engineer enough.
    if (c.done && s.run.ErrorFlag == Flag::No && exceedsCapacity(c.eta))
        c.notice = capacityNoticeText(c, forces, r.num);
    s.check = std::move(c);
    if (!s.check.notice.empty()) r.ui.showNotice(s.check.notice);
}
