#include "run/DesignPoints.h"

#include "capacity/Oblique.h"
#include "detailing/Catalogue.h"
#include "run/CapacityCheck.h"
#include "slenderness/Slenderness.h"
#include "state/Numbers.h"

#include <cmath>

namespace {
// A moment the second-order check requires replaces a first-order one only
// when it is larger at four decimals of kgf·cm, the precision the check
// compares at.
bool larger(double a_kgfcm, double b_kgfcm) {
    return roundK(std::fabs(a_kgfcm), 4) > roundK(std::fabs(b_kgfcm), 4);
}

// The sign of the moment it stands for; a nil moment takes +.
double signedLike(double magnitude, double like) {
    return like < 0 ? -std::fabs(magnitude) : std::fabs(magnitude);
}

// Relative width at which the bisection of the required area stops: far
// below the two decimals of cm² shown and the steps of the bar catalogue.
constexpr double kAreaTolerance = 1e-9;
constexpr int kMaxAreaSteps = 200;
} // namespace

void formDesignPoints(DesignState& s) {
    const double gn = s.der.GammaN;
    const double nd = gn * s.in.Nd;
    const double md = gn * s.in.Md;
    const MinimumMoments m =
        minimumMoments(nd, md, s.in.Height, s.in.Base, s.in.choices.MinimumMoment);
    VerdictState& v = s.verdict;
    v.minimumApplied = s.in.choices.MinimumMoment;
    v.m1dMin_kgfcm = m.m1d_min_kgfcm;
    v.m1dMinBase_kgfcm = m.m1d_min_base_kgfcm;
    v.minimumGoverns = m.governs;
    v.designMoment_kgfcm = m.design_kgfcm;
    s.der.DesignMd = m.design_kgfcm;

    DesignPoint height;
    height.direction = DesignDirection::Height;
    height.source = m.governs ? DesignMomentSource::MinimumMoment : DesignMomentSource::Typed;
    height.nd_kgf = nd;
    height.md_kgfcm = m.design_kgfcm;
    DesignPoint base;
    base.direction = DesignDirection::Base;
    base.source = DesignMomentSource::MinimumMoment;
    base.nd_kgf = nd;
    base.md_kgfcm = m.base_kgfcm;

    // With the second-order check on, the moments it requires are points
    // too, whatever the engineer answered to "Usar este Md".
    const SlendernessResult& so = s.secondOrder.result;
    if (s.in.SecondOrder.Enabled && so.enabled) {
        if (so.md_required_kgfcm && larger(*so.md_required_kgfcm, height.md_kgfcm)) {
            height.md_kgfcm = signedLike(*so.md_required_kgfcm, md);
            height.source = DesignMomentSource::SecondOrder;
        }
        const std::optional<double>& tot = so.other_direction.md_tot_kgfcm;
        if (tot && larger(*tot, base.md_kgfcm)) {
            base.md_kgfcm = std::fabs(*tot);
            base.source = DesignMomentSource::SecondOrder;
        }
    }
    v.points.clear();
    v.points.push_back(height);
    v.points.push_back(base);
    v.governing = -1;
    v.checked = false;
    v.resists = true;
}

capacity::CapacitySection sectionInDirection(const capacity::CapacitySection& h,
                                             DesignDirection direction) {
    return direction == DesignDirection::Base ? capacity::baseDirectionSection(h) : h;
}

capacity::Utilization pointUtilization(const capacity::CapacitySection& h, const DesignPoint& p) {
    return capacity::utilization(sectionInDirection(h, p.direction), p.nd_kgf, p.md_kgfcm);
}

bool heldWithinPrecision(double eta) {
    if (!std::isfinite(eta)) return !(eta > 0);
    return readNumber(formatFixed(eta, 2, kPoint)) <= 1.01;
}

namespace {
// η on the text shown, 1,01, is below 1,015; a point that near it is
// decided on the utilization itself.
constexpr double kWithinPrecision = 1.015;

// Whether one point is held, exactly (η ≤ 1) or within the method's
// precision: decided by the bracket of the bisection where it can be, by
// the whole utilization where the point lies too near the limit.
bool pointHeld(const capacity::CapacitySection& h, const DesignPoint& p, bool exactly) {
    const capacity::CapacitySection sec = sectionInDirection(h, p.direction);
    if (const std::optional<bool> decided = capacity::utilizationDecided(
            sec, p.nd_kgf, p.md_kgfcm, exactly ? 1.0 : kWithinPrecision))
        return *decided;
    const capacity::Utilization u = capacity::utilization(sec, p.nd_kgf, p.md_kgfcm);
    return u.valid && (exactly ? u.eta <= 1 : heldWithinPrecision(u.eta));
}

// Whether the arrangement with a total area holds every point: within the
// method's precision, or exactly (η ≤ 1). The point that failed last is
// tried first.
class AreaTest {
  public:
    AreaTest(const DesignState& s) : s_(s), section_(capacitySectionOf(s)) {}

    bool holds(double as_cm2, bool exactly) {
        const capacity::CapacitySection sec = capacity::withTotalSteelArea(section_, as_cm2);
        const auto& points = s_.verdict.points;
        const std::size_t n = points.size();
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t i = (first_ + k) % n;
            if (!pointHeld(sec, points[i], exactly)) {
                first_ = i;
                return false;
            }
        }
        return true;
    }
    bool valid() const { return capacity::isValidSection(section_); }

  private:
    const DesignState& s_;
    capacity::CapacitySection section_;
    std::size_t first_ = 0;
};
} // namespace

double requiredSteelArea(const DesignState& s, double asCalc_cm2) {
    AreaTest test(s);
    if (!test.valid() || !(asCalc_cm2 >= 0) || !std::isfinite(asCalc_cm2)) return asCalc_cm2;
    if (test.holds(asCalc_cm2, false)) return asCalc_cm2;
    // No bar can give more than the user's largest on every position.
    const double cap = s.lay.TotalBars * s.det.CatalogArea[largestBarIndex(s.det)];
    if (!(cap > asCalc_cm2)) return asCalc_cm2;
    if (!test.holds(cap, true)) return cap;
    double lo = asCalc_cm2, hi = cap;
    for (int i = 0; i < kMaxAreaSteps && hi - lo > kAreaTolerance * hi; ++i) {
        const double mid = (lo + hi) / 2;
        if (!(mid > lo && mid < hi)) break;
        if (test.holds(mid, true))
            hi = mid;
        else
            lo = mid;
    }
    return hi;
}

bool checkAdoptedArrangement(DesignState& s) {
    VerdictState& v = s.verdict;
    v.checked = false;
    v.governing = -1;
    v.resists = true;
    if (!(s.det.BarArea > 0)) return false;
    const capacity::CapacitySection adopted = capacitySectionOf(s);
    for (std::size_t i = 0; i < v.points.size(); ++i) {
        DesignPoint& p = v.points[i];
        const capacity::Utilization u = pointUtilization(adopted, p);
        if (!u.valid) continue;
        p.checked = true;
        p.axialCase = u.axialCase;
        p.mrd_kgfcm = u.mrd_kgfcm;
        p.eta = u.eta;
        p.nrdMax_kgf = u.nrdMax_kgf;
        p.nrdMin_kgf = u.nrdMin_kgf;
        v.checked = true;
        if (v.governing < 0 || u.eta > v.points[std::size_t(v.governing)].eta) v.governing = int(i);
        if (!heldWithinPrecision(u.eta)) v.resists = false;
    }
    return v.checked;
}

namespace {
// Every point of the list against a section, those bending along the
// direction with fewer layers first.
bool everyPointHeld(const DesignState& s, const capacity::CapacitySection& h, bool exactly) {
    const bool baseFirst = std::lround(s.in.BarsOnBase) < s.in.BarsOnHeight;
    const DesignDirection first = baseFirst ? DesignDirection::Base : DesignDirection::Height;
    for (int sweep = 0; sweep < 2; ++sweep)
        for (const DesignPoint& p : s.verdict.points) {
            if ((p.direction == first) != (sweep == 0)) continue;
            if (!pointHeld(h, p, exactly)) return false;
        }
    return true;
}
} // namespace

bool passBarsHoldEveryPoint(const DesignState& s) {
    const auto& passes = s.srch.PassAreas;
    for (auto it = passes.rbegin(); it != passes.rend(); ++it) {
        const int bar = thinnestBarFor(s.det, it->asZone_cm2 / s.lay.TotalBars);
        if (bar == 0) return false;
        capacity::CapacitySection h = capacitySectionOf(s);
        h.dPrime_cm = it->dPrime_cm;
        h.barArea_cm2 = s.det.CatalogArea[std::size_t(bar)];
        if (!everyPointHeld(s, h, true)) return false;
    }
    return true;
}

bool adoptedHoldsEveryPoint(const DesignState& s) {
    if (!(s.det.BarArea > 0)) return false;
    return everyPointHeld(s, capacitySectionOf(s), false);
}

std::string pointNotHeldText(const DesignState& s, const DesignPoint& p, NumberStyle num) {
    const Inputs& in = s.in;
    const auto value = [&](double v, double factor, const std::string& unit) {
        return formatFixed(factor > 0 ? v / factor : v, 2, num) + " " + unit;
    };
    const auto force = [&](double kgf) { return value(kgf, in.ForceUnitFactor, in.ForceUnit); };
    const auto moment = [&](double kgfcm) {
        return value(kgfcm, in.MomentUnitFactor, in.MomentUnit);
    };
    const std::string eta = " (η = " + utilizationText(p.eta, num) + ").";
    const std::string start = "A seção adotada não resiste ";
    if (!p.axialCase)
        return start + "na direção da " +
               (p.direction == DesignDirection::Base ? "Base" : "Altura") +
               ": Md = " + moment(std::fabs(p.md_kgfcm)) + ", MRd = " + moment(p.mrd_kgfcm) + eta;
    if (p.nd_kgf >= 0)
        return start + "à força normal: γn·Nd = " + force(p.nd_kgf) +
               " excede NRd,máx = " + force(p.nrdMax_kgf) + eta;
    return start + "à força normal: a tração γn·Nd = " + force(p.nd_kgf) +
           " excede NRd,mín = " + force(p.nrdMin_kgf) + eta;
}

const char* directionKey(DesignDirection d) {
    return d == DesignDirection::Base ? "base" : "altura";
}
