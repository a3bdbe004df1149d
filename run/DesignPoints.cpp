#include "run/DesignPoints.h"

#include "capacity/Oblique.h"
#include "detailing/Catalogue.h"
#include "model/Numbers.h"
#include "model/PortableMath.h"
#include "run/CapacityCheck.h"
#include "run/SecondOrder.h"
#include "slenderness/Slenderness.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

namespace {
DesignDirection directionOf(DesignPointKind kind, double mh, double mb) {
    switch (kind) {
    case DesignPointKind::MinimumHeight:
        return DesignDirection::Height;
    case DesignPointKind::MinimumBase:
        return DesignDirection::Base;
    case DesignPointKind::Oblique:
        return DesignDirection::Oblique;
    case DesignPointKind::SecondOrderHeight:
        return mb == 0 ? DesignDirection::Height : DesignDirection::Oblique;
    case DesignPointKind::SecondOrderBase:
        return mh == 0 ? DesignDirection::Base : DesignDirection::Oblique;
    }
    return DesignDirection::Oblique;
}

void addPoint(VerdictState& v, DesignPointKind kind, DesignMomentSource source, int row, double nd,
              double mh, double mb) {
    DesignPoint p;
    p.kind = kind;
    p.source = source;
    p.combination = row;
    p.direction = directionOf(kind, mh, mb);
    p.nd_kgf = nd;
    p.mh_kgfcm = mh;
    p.mb_kgfcm = mb;
    p.md_kgfcm = p.direction == DesignDirection::Height ? mh
                 : p.direction == DesignDirection::Base ? mb
                                                        : portableHypot(mh, mb);
    v.points.push_back(p);
}

// One load combination's forces with γn, and the moments of its
// second-order points where the check asks for them.
struct RowForces {
    double nd = 0, mh = 0, mb = 0;
    std::optional<double> secondOrderHeight, secondOrderBase;
    bool heightNeedsSecondOrder = false; // λ > λ1 in the bending plane
};

// The points of one row, in the order of DesignPointKind's list; a point
// another of the row covers in the same direction with a moment at least as
// large is not formed (a uniaxial oblique point, a second-order moment not
// above the first-order one without a moment in the other direction).
void addRowPoints(DesignState& s, int row, const RowForces& f) {
    VerdictState& v = s.verdict;
    const bool applied = s.in.choices.MinimumMoment;
    const MinimumMoments m = minimumMoments(f.nd, f.mh, s.in.Height, s.in.Base, applied);
    if (row == 0) {
        v.minimumApplied = applied;
        v.m1dMin_kgfcm = m.m1d_min_kgfcm;
        v.m1dMinBase_kgfcm = m.m1d_min_base_kgfcm;
        v.minimumGoverns = m.governs;
        v.designMoment_kgfcm = m.design_kgfcm;
        s.der.DesignMd = m.design_kgfcm;
    }
    addPoint(v, DesignPointKind::MinimumHeight,
             m.governs ? DesignMomentSource::MinimumMoment : DesignMomentSource::Typed, row, f.nd,
             m.design_kgfcm, 0);
    // The direction of the Base at the larger of its typed moment and the
    // minimum there (a nil moment takes the minimum, as the bending plane's).
    double base = f.mb;
    DesignMomentSource baseSource = DesignMomentSource::Typed;
    if (f.mb == 0 || roundK(std::fabs(f.mb), 4) < roundK(m.m1d_min_base_kgfcm, 4)) {
        base = signedLike(m.m1d_min_base_kgfcm, f.mb);
        baseSource = DesignMomentSource::MinimumMoment;
    }
    addPoint(v, DesignPointKind::MinimumBase, baseSource, row, f.nd, 0, base);
    if (f.mh != 0 && f.mb != 0)
        addPoint(v, DesignPointKind::Oblique, DesignMomentSource::Typed, row, f.nd, f.mh, f.mb);
    if (const auto& h = f.secondOrderHeight;
        h && (larger(*h, m.design_kgfcm) || (f.mb != 0 && f.heightNeedsSecondOrder)))
        addPoint(v, DesignPointKind::SecondOrderHeight, DesignMomentSource::SecondOrder, row, f.nd,
                 signedLike(*h, f.mh), f.mb);
    if (const auto& b = f.secondOrderBase; b && (larger(*b, base) || f.mh != 0))
        addPoint(v, DesignPointKind::SecondOrderBase, DesignMomentSource::SecondOrder, row, f.nd,
                 f.mh, signedLike(*b, f.mb));
}
} // namespace

void formDesignPoints(DesignState& s) {
    const double gn = s.der.GammaN;
    VerdictState& v = s.verdict;
    v.points.clear();
    v.governing = -1;
    v.checked = false;
    v.resists = true;

    // With the second-order check on, the moments it requires are points
    // too, whatever the engineer answered to "Usar este Md". Row 1 takes the
    // check's own result (its end moments M1d,A and M1d,B); the other rows
    // their first-order moments, with the same lengths.
    const SlendernessResult& so = s.secondOrder.result;
    const bool secondOrder = s.in.SecondOrder.Enabled && so.enabled;
    RowForces first{gn * s.in.Nd, gn * s.in.Md, gn * s.in.MdBase, {}, {}, false};
    if (secondOrder) {
        first.secondOrderHeight = so.md_required_kgfcm;
        first.secondOrderBase = so.other_direction.md_tot_kgfcm;
        first.heightNeedsSecondOrder = so.needs_second_order;
    }
    addRowPoints(s, 0, first);
    if (s.in.MoreCombinations.empty()) return;
    const SlendernessInput slender = secondOrder ? slendernessInputOf(s) : SlendernessInput{};
    for (std::size_t i = 0; i < s.in.MoreCombinations.size(); ++i) {
        const LoadCombination& c = s.in.MoreCombinations[i];
        RowForces f{gn * c.Nd, gn * c.Mh, gn * c.Mb, {}, {}, false};
        if (secondOrder && so.method_applies && so.other_direction.method_applies) {
            f.secondOrderHeight =
                combinationTotalMoment_kgfcm(slender, f.nd, f.mh, s.in.Height, slender.le_cm);
            f.secondOrderBase =
                combinationTotalMoment_kgfcm(slender, f.nd, f.mb, s.in.Base, slender.le_base_cm);
            f.heightNeedsSecondOrder = f.secondOrderHeight.has_value();
        }
        addRowPoints(s, int(i) + 1, f);
    }
}

capacity::CapacitySection sectionInDirection(const capacity::CapacitySection& h,
                                             DesignDirection direction) {
    return direction == DesignDirection::Base ? capacity::baseDirectionSection(h) : h;
}

capacity::Utilization pointUtilization(const capacity::CapacitySection& h, const DesignPoint& p) {
    if (p.direction != DesignDirection::Oblique)
        return capacity::utilization(sectionInDirection(h, p.direction), p.nd_kgf, p.md_kgfcm);
    const capacity::BiaxialUtilization b =
        capacity::biaxialUtilization(h, p.nd_kgf, p.mh_kgfcm, p.mb_kgfcm);
    capacity::Utilization u;
    u.valid = b.valid;
    u.axialCase = b.axialCase;
    u.eta = b.eta;
    u.etaN = b.etaN;
    u.nrdMax_kgf = b.nrdMax_kgf;
    u.nrdMin_kgf = b.nrdMin_kgf;
    // The moment the section carries along the point's ray.
    if (!b.axialCase) u.mrd_kgfcm = portableHypot(b.mhRd_kgfcm, b.mbRd_kgfcm);
    return u;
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
    if (p.direction == DesignDirection::Oblique) {
        const capacity::Utilization u = pointUtilization(h, p);
        return u.valid && (exactly ? u.eta <= 1 : heldWithinPrecision(u.eta));
    }
    const capacity::CapacitySection sec = sectionInDirection(h, p.direction);
    if (const std::optional<bool> decided = capacity::utilizationDecided(
            sec, p.nd_kgf, p.md_kgfcm, exactly ? 1.0 : kWithinPrecision))
        return *decided;
    const capacity::Utilization u = capacity::utilization(sec, p.nd_kgf, p.md_kgfcm);
    return u.valid && (exactly ? u.eta <= 1 : heldWithinPrecision(u.eta));
}

// Whether the arrangement with a total area holds the points: within the
// method's precision, or exactly (η ≤ 1). More steel on the same bars only
// widens the section's interaction domain, so a point held exactly at the
// zone method's area is held at every larger one: the bisection tries only
// those it did not hold (the open points), the point that failed last first.
class AreaTest {
  public:
    AreaTest(const DesignState& s) : s_(s), section_(capacitySectionOf(s)) {}

    // At the zone method's area: true when every point is held within the
    // precision; keeps the open points, the one of largest η there first.
    bool holdsAtStart(double as_cm2) {
        const capacity::CapacitySection sec = capacity::withTotalSteelArea(section_, as_cm2);
        const auto& points = s_.verdict.points;
        open_.clear();
        bool all = true;
        double worstEta = -1;
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (pointHeld(sec, points[i], true)) continue;
            open_.push_back(i);
            const capacity::Utilization u = pointUtilization(sec, points[i]);
            const double eta = u.valid ? u.eta : 0;
            if (!(eta <= worstEta)) {
                worstEta = eta;
                std::swap(open_.front(), open_.back());
            }
            if (all && !(u.valid && heldWithinPrecision(u.eta))) all = false;
        }
        return all;
    }

    // Exactly: every open point, or the first of them (the likeliest to
    // bind) alone.
    bool holds(double as_cm2, bool firstOnly = false) {
        const capacity::CapacitySection sec = capacity::withTotalSteelArea(section_, as_cm2);
        const auto& points = s_.verdict.points;
        const std::size_t n = firstOnly ? std::min<std::size_t>(1, open_.size()) : open_.size();
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t j = (first_ + k) % n;
            if (!pointHeld(sec, points[open_[j]], true)) {
                first_ = j;
                return false;
            }
        }
        return true;
    }
    bool valid() const { return capacity::isValidSection(section_); }

  private:
    const DesignState& s_;
    capacity::CapacitySection section_;
    std::vector<std::size_t> open_;
    std::size_t first_ = 0;
};

// The least area within the tolerance at which the test holds, between an
// area where it does not and one where it does.
template <class Holds> double bisect(double lo, double hi, Holds holds) {
    for (int i = 0; i < kMaxAreaSteps && hi - lo > kAreaTolerance * hi; ++i) {
        const double mid = (lo + hi) / 2;
        if (!(mid > lo && mid < hi)) break;
        if (holds(mid))
            hi = mid;
        else
            lo = mid;
    }
    return hi;
}
} // namespace

double requiredSteelArea(const DesignState& s, double asCalc_cm2) {
    AreaTest test(s);
    if (!test.valid() || !(asCalc_cm2 >= 0) || !std::isfinite(asCalc_cm2)) return asCalc_cm2;
    if (test.holdsAtStart(asCalc_cm2)) return asCalc_cm2;
    // No bar can give more than the user's largest on every position.
    const double cap = s.lay.TotalBars * s.det.CatalogArea[largestBarIndex(s.det)];
    if (!(cap > asCalc_cm2)) return asCalc_cm2;
    if (!test.holds(cap)) return cap;
    // The bisection on the likeliest binding point alone takes the same
    // steps as on every open point as long as that point binds: where it
    // held, every point holds from the last such area up; where it failed,
    // not all hold. The last area confirms it, else every point is bisected.
    const double alone = bisect(asCalc_cm2, cap, [&](double as) { return test.holds(as, true); });
    if (test.holds(alone)) return alone;
    return bisect(asCalc_cm2, cap, [&](double as) { return test.holds(as); });
}

namespace {
// The point of a row's first-order kind that a second-order point of the
// same direction grows from.
bool growsFrom(const DesignPoint& second, const DesignPoint& first) {
    if (second.combination != first.combination) return false;
    return (second.kind == DesignPointKind::SecondOrderHeight &&
            first.kind == DesignPointKind::MinimumHeight) ||
           (second.kind == DesignPointKind::SecondOrderBase &&
            first.kind == DesignPointKind::MinimumBase);
}
} // namespace

int governingPointOf(const VerdictState& v, bool (*admit)(const DesignPoint&)) {
    int g = -1;
    for (std::size_t i = 0; i < v.points.size(); ++i) {
        const DesignPoint& p = v.points[i];
        if (!p.checked || (admit && !admit(p))) continue;
        if (g < 0) {
            g = int(i);
            continue;
        }
        const DesignPoint& q = v.points[std::size_t(g)];
        if (p.eta > q.eta || (p.eta == q.eta && growsFrom(p, q))) g = int(i);
    }
    return g;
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
        if (!heldWithinPrecision(u.eta)) v.resists = false;
    }
    v.governing = governingPointOf(v);
    return v.checked;
}

namespace {
// Every point of the list against a section, cheapest first: those bending
// along the direction with fewer layers, then the other direction, then the
// oblique ones (a search along the curve, each step a search of its own);
// stopping at the first point not held.
bool everyPointHeld(const DesignState& s, const capacity::CapacitySection& h, bool exactly) {
    const bool baseFirst = std::lround(s.in.BarsOnBase) < s.in.BarsOnHeight;
    const DesignDirection order[] = {baseFirst ? DesignDirection::Base : DesignDirection::Height,
                                     baseFirst ? DesignDirection::Height : DesignDirection::Base,
                                     DesignDirection::Oblique};
    for (const DesignDirection direction : order)
        for (const DesignPoint& p : s.verdict.points) {
            if (p.direction != direction) continue;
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

const std::string& combinationNameOf(const Inputs& in, int row) {
    if (row <= 0 || row > int(in.MoreCombinations.size())) return in.FirstCombinationName;
    return in.MoreCombinations[std::size_t(row - 1)].Name;
}

const char* pointKindText(DesignPointKind kind) {
    switch (kind) {
    case DesignPointKind::MinimumHeight:
        return "1ª ordem na direção da Altura";
    case DesignPointKind::MinimumBase:
        return "1ª ordem na direção da Base";
    case DesignPointKind::Oblique:
        return "flexão oblíqua";
    case DesignPointKind::SecondOrderHeight:
        return "2ª ordem na direção da Altura";
    case DesignPointKind::SecondOrderBase:
        return "2ª ordem na direção da Base";
    }
    return "";
}

const char* pointKindKey(DesignPointKind kind) {
    switch (kind) {
    case DesignPointKind::MinimumHeight:
        return "minimum_h";
    case DesignPointKind::MinimumBase:
        return "minimum_base";
    case DesignPointKind::Oblique:
        return "oblique";
    case DesignPointKind::SecondOrderHeight:
        return "second_order_h";
    case DesignPointKind::SecondOrderBase:
        return "second_order_base";
    }
    return "";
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
    // One combination bending in one plane: the words of a column with one
    // loading; otherwise the combination and the point are named.
    const bool named = !in.MoreCombinations.empty() || p.direction == DesignDirection::Oblique;
    const std::string start = named ? "A seção adotada não resiste à combinação " +
                                          combinationNameOf(in, p.combination) + " (" +
                                          pointKindText(p.kind) + ")"
                                    : std::string("A seção adotada não resiste ");
    if (!p.axialCase) {
        if (p.direction == DesignDirection::Oblique)
            return start + ": Mh = " + moment(std::fabs(p.mh_kgfcm)) +
                   ", Mb = " + moment(std::fabs(p.mb_kgfcm)) + ", MRd = " + moment(p.mrd_kgfcm) +
                   " na direção do momento" + eta;
        if (named)
            return start + ": Md = " + moment(std::fabs(p.md_kgfcm)) +
                   ", MRd = " + moment(p.mrd_kgfcm) + eta;
        return start + "na direção da " +
               (p.direction == DesignDirection::Base ? "Base" : "Altura") +
               ": Md = " + moment(std::fabs(p.md_kgfcm)) + ", MRd = " + moment(p.mrd_kgfcm) + eta;
    }
    const std::string axial = named ? start + ", à força normal: " : start + "à força normal: ";
    if (p.nd_kgf >= 0)
        return axial + "γn·Nd = " + force(p.nd_kgf) + " excede NRd,máx = " + force(p.nrdMax_kgf) +
               eta;
    return axial + "a tração γn·Nd = " + force(p.nd_kgf) +
           " excede NRd,mín = " + force(p.nrdMin_kgf) + eta;
}

const char* directionKey(DesignDirection d) {
    return d == DesignDirection::Base      ? "base"
           : d == DesignDirection::Oblique ? "obliqua"
                                           : "altura";
}
