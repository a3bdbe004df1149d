// Geometric steel ratio rho = As / (b h) of the zone, from the axial
// equilibrium nu = Eta + rho K1 / sigma_cd or from the moment equilibrium
// 0.5 nu - mu - EtaMoment = rho K2 / sigma_cd.
#include "analysis/SteelRatio.h"

#include "analysis/BarLayers.h"
#include "analysis/ConcreteOnlyMoment.h"
#include "analysis/ConcreteResultant.h"
#include "analysis/SearchBound.h"
#include "analysis/SectionAnalysis.h"
#include "analysis/SteelLaw.h"
#include "analysis/SteelResultant.h"
#include "analysis/StrainState.h"
#include "analysis/ZoneConstants.h"
#include "analysis/ZoneSearches.h"
#include "analysis/Zones.h"

#include <cmath>
#include <limits>

namespace {
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A vanishing divisor leaves the equation without a solution; it is reported
// as a failed search rather than divided by.
void axialRho(DesignState& s) {
    if (s.an.K1 == 0) return recordSearchFailed(s);
    s.res.Rho = (s.der.Nu - s.an.Eta) * s.der.SigmaCd / s.an.K1;
}

void momentRho(DesignState& s) {
    const double moment = momentTerm(s);
    if (s.an.K2 == 0) return recordSearchFailed(s);
    s.res.Rho = moment * s.der.SigmaCd / s.an.K2;
}

// Whole section at 2 per mille: every bar at the stress of that strain (none
// only when Es or fyd is so extreme that the stress underflows).
void uniformCompression(DesignState& s) {
    auto& a = s.an;
    a.BetaX = 10000;
    a.K1 = s.der.SigmaS2;
    a.Eta = 1;
    if (a.K1 == 0) return recordResultOutOfRange(s);
    s.res.Rho = (s.der.Nu - a.Eta) * s.der.SigmaCd / a.K1;
}

void zoneA(DesignState& s) {
    // No moment at all is uniform compression; a small one is searched for
    // like any other, since the uniform-compression area need not hold it.
    if (s.der.Mu == 0) return uniformCompression(s);
    const double delta = s.der.DPrimeRatio;
    // Bottom strain with the outermost layer at zero strain.
    searchZoneA(s, -3.5 * delta / (1 - delta), 0.2);
    if (searchHasFailed(s)) return;
    axialRho(s);
}

void zoneC(DesignState& s) {
    auto& a = s.an;
    criticalMidDepthCase(s);
    if (a.BetaX == 0.5) {
        a.BetaX = 0.5;
        strainStateFromDepth(s);
        steelResultant(s);
        return momentRho(s);
    }
    const DepthRange range =
        zoneCSearchRange(s.der.Nu, a.EtaHalf, s.in.Precision, s.der.DPrimeRatio);
    a.BetaX = range.start;
    searchZoneC(s, 0.1, range.end);
    if (searchHasFailed(s)) return;
    if (a.K1 == 0 || std::fabs(a.K2) > std::fabs(a.K1)) {
        // The steel resultant lies nearer the face than mid-height: zone E's
        // residual, a step back, over the same range.
        const double step = 0.1;
        a.BetaX = a.BetaX - step;
        searchZoneE(s, step, range.end);
        if (searchHasFailed(s)) return;
        momentRho(s);
    } else {
        axialRho(s);
    }
}

void zoneE(DesignState& s) {
    const double delta = s.der.DPrimeRatio;
    s.an.BetaX = zoneESearchStart(delta, s.der.EpsYd);
    searchZoneE(s, 0.1, delta);
    if (searchHasFailed(s)) return;
    momentRho(s);
}
} // namespace

DepthRange zoneCSearchRange(double nu, double etaHalf, double precision, double delta) {
    if (nu > etaHalf) return {0.5 + precision + precision / 1000, 1 - delta};
    // The root may lie between 0.5 - p and 0.5 when nu lies between the
    // concrete resultants there; the range reaches mid-height.
    return {delta, 0.5};
}

double zoneESearchStart(double delta, double epsYd) {
    // Depth at which the innermost layer reaches -EpsYd with the outermost at
    // -10 per mille. Past delta = EpsYd / (10 + EpsYd) that depth lies above
    // the solution; below depth 0 nothing is compressed and every bar has
    // yielded, so no root lies there and the search may start at 0.
    const double yieldStart =
        10 - epsYd > 0 ? (10 * delta - epsYd * (1 - delta)) / (10 - epsYd) : 0;
    return std::fmin(yieldStart, 0);
}

void criticalMidDepthCase(DesignState& s) {
    auto& a = s.an;
    const double nu = s.der.Nu;
    const double mu = s.der.Mu;
    a.BetaX = 0;
    if (nu < a.EtaHalfMinus && mu > a.MuCMinus) a.BetaX = 0.5;
    if (nu > a.EtaHalfPlus && mu > a.MuCPlus) a.BetaX = 0.5;
}

void steelRatio(DesignState& s) {
    auto& a = s.an;
    const double nu = s.der.Nu;
    const double mu = s.der.Mu;
    if (searchHasFailed(s)) {
        s.res.Rho = 0;
        return;
    }
    if (nu > 1 && mu == 0) {
        uniformCompression(s);
    } else if (nu < 0 && mu == 0) {
        // Uniform tension: every bar yielded.
        a.BetaX = -10000;
        a.K1 = -s.der.Fyd;
        if (a.K1 == 0)
            recordResultOutOfRange(s);
        else
            s.res.Rho = nu * s.der.SigmaCd / a.K1;
    } else {
        switch (s.res.ZoneCode) {
        case ZoneKind::O:
            s.res.Rho = 0;
            break;
        case ZoneKind::A:
            zoneA(s);
            break;
        case ZoneKind::C:
            zoneC(s);
            break;
        default:
            zoneE(s);
            break;
        }
    }
    // Extreme but finite inputs (a tiny Es, a huge force) can carry the ratio,
    // or the area the run forms from it, beyond the double range; that is no
    // steel to offer either. A ratio that overflowed below zero is still a
    // negative result: no steel needed.
    const double rho = s.res.Rho;
    if (!searchHasFailed(s) && (std::isnan(rho) || rho * s.der.Ac == kInfinity))
        recordResultOutOfRange(s);
    // No search converged: no steel ratio to offer.
    if (searchHasFailed(s)) s.res.Rho = 0;
    if (s.res.Rho <= 0) s.res.Rho = 0;
}
