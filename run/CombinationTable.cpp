/*
 * Builds the table of load combinations, one row for each, with loads and minimum moments followed
 * by utilizations from the checked design points. Row 0 is the combination held in the main input
 * fields and the others follow in list order; design points refer to combinations by this same
 * number, which is how their results find their row.
 */
#include "run/CombinationTable.h"

#include "run/CapacityCheck.h"
#include "run/DesignPoints.h"
#include "slenderness/Slenderness.h"

#include <cmath>

namespace {
const char* const kNone = "—";

// The order must match the last five headers, since cells are appended by position.
constexpr DesignPointKind kKinds[] = {
    DesignPointKind::MinimumHeight,     DesignPointKind::MinimumBase,     DesignPointKind::Oblique,
    DesignPointKind::SecondOrderHeight, DesignPointKind::SecondOrderBase,
};
} // namespace

CombinationTable combinationTableOf(const DesignState& s, NumberStyle num, const TableUnits& u) {
    CombinationTable t;
    const std::string force = " (" + u.force + ")", moment = " (" + u.moment + ")";
    t.headers = {"Combinação",       "Nd" + force,         "Mh" + moment,       "Mb" + moment,
                 "M1d,mín" + moment, "M1d,mín,b" + moment, "η 1ª ordem Altura", "η 1ª ordem Base",
                 "η flexão oblíqua", "η 2ª ordem Altura",  "η 2ª ordem Base"};
    const auto f = [&](double v, double factor) {
        return formatFixed(factor > 0 ? v / factor : v, 2, num);
    };
    const Inputs& in = s.in;
    const VerdictState& v = s.verdict;
    const int rows = 1 + int(in.MoreCombinations.size());
    const double gn = s.der.GammaN;
    for (int row = 0; row < rows; ++row) {
        const LoadCombination c =
            row == 0 ? LoadCombination{in.FirstCombinationName, in.Nd, in.Md, in.MdBase}
                     : in.MoreCombinations[std::size_t(row - 1)];
        // The minimum moments are taken from loads multiplied by γn, while the Nd, Mh and Mb cells
        // show the loads without it.
        const MinimumMoments m =
            minimumMoments(gn * c.Nd, gn * c.Mh, in.Height, in.Base, in.choices.MinimumMoment);
        std::vector<std::string> cells = {c.Name,
                                          f(c.Nd, u.forceFactor),
                                          f(c.Mh, u.momentFactor),
                                          f(c.Mb, u.momentFactor),
                                          f(m.m1d_min_kgfcm, u.momentFactor),
                                          f(m.m1d_min_base_kgfcm, u.momentFactor)};
        for (const DesignPointKind kind : kKinds) {
            // The dash stays when the combination has no checked point of this kind; if several
            // match, the last one is shown.
            std::string cell = kNone;
            for (const DesignPoint& p : v.points)
                if (p.combination == row && p.kind == kind && p.checked)
                    cell = utilizationText(p.eta, num);
            cells.push_back(cell);
        }
        t.rows.push_back(std::move(cells));
    }
    // Without a governing point the row index and the text keep their defaults.
    if (v.governing >= 0) {
        const DesignPoint& g = v.points[std::size_t(v.governing)];
        t.governingRow = g.combination;
        t.governing = "Governa: " + combinationNameOf(in, g.combination) + " — " +
                      pointKindText(g.kind) + ", η = " + utilizationText(g.eta, num);
    }
    return t;
}
