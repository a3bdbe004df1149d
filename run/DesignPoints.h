#pragma once
// The design points of a run and the steel that holds them: the minimum
// first-order moment of item 11.3.3.4.3 in both directions, the moments the
// second-order check requires, the least steel area of the arrangement whose
// section holds every point (by bisection with the capacity library) and the
// check of the adopted arrangement against every point. Units: cm, cm², kgf,
// kgf·cm; forces with γn.
#include "capacity/Capacity.h"
#include "model/DesignState.h"
#include "model/Numbers.h"

#include <string>

// The bending plane's design moment and the points of every load
// combination, from the inputs, γn (of this pass) and the second-order result
// of the run. Fills s.verdict's minimum moments and design moment (of row 1),
// the points (their checks cleared) and s.der.DesignMd. Allocates nothing
// once the list has its room.
void formDesignPoints(DesignState& s);

// The section bending in a direction: as it is along the height, read by
// capacity::baseDirectionSection in the direction of the Base.
capacity::CapacitySection sectionInDirection(const capacity::CapacitySection& heightDirection,
                                             DesignDirection direction);

// η of one point on the section of its direction.
capacity::Utilization pointUtilization(const capacity::CapacitySection& heightDirection,
                                       const DesignPoint& p);

// The guard's reading of η: the point is held within the precision of the
// zone method when η, rounded to the two decimals shown, is at most 1,01
// (the method's answers sit within about 1 % of the exact area at the default
// precision). An infinite η is not held; NaN never comes from the library.
bool heldWithinPrecision(double eta);

// The least total area of the current pass's arrangement (its layers and
// d', the area spread over the bars as the zone method's is) whose section
// holds every design point: asCalc itself when it holds them within the
// method's precision, else the area at which the worst point reaches η = 1,
// found by bisection from asCalc upward. Past the area of the user's largest
// bar on every position no bar could hold more: that area is returned, and
// the check of the adopted arrangement names the point.
double requiredSteelArea(const DesignState& s, double asCalc_cm2);

// The checked point of largest η among those `admit` takes (all without
// it), -1 when none: on a tie the earlier, except that a second-order point
// stands for the first-order point of its row and direction it grows from.
int governingPointOf(const VerdictState& v, bool (*admit)(const DesignPoint&) = nullptr);

// Every point against the adopted arrangement (the bar finally chosen, the
// d' of the last pass): their η, the governing one and whether all are held
// within the precision. False, and nothing checked, without a bar.
bool checkAdoptedArrangement(DesignState& s);

// A search candidate that passed every other rule on the zone method's areas
// (s.srch.PassAreas): true when the bars each pass chose hold every point
// exactly (η ≤ 1), so that sizing the steel for the points would have chosen
// the same bars in every pass. The last pass first, the cheaper direction
// (fewer layers to integrate) first, stopping at the first point not held.
bool passBarsHoldEveryPoint(const DesignState& s);

// A candidate whose steel was sized for the points in every pass: true when
// its adopted arrangement holds every point within the method's precision,
// cheaper direction first.
bool adoptedHoldsEveryPoint(const DesignState& s);

// "A seção adotada não resiste na direção da Base: Md = … KN.cm, MRd = …
// KN.cm (η = 1,12)." for a checked point, in the units of the Nd and Md
// boxes. With more than one combination, or for an oblique point, the
// combination and the point are named: "A seção adotada não resiste à
// combinação ELU 2 (flexão oblíqua): Mh = …, Mb = …, MRd = … KN.cm na
// direção do momento (η = 1,12)."
std::string pointNotHeldText(const DesignState& s, const DesignPoint& p, NumberStyle num);

// "altura", "base" or "obliqua", as the report names the directions.
const char* directionKey(DesignDirection d);

// The name of a row of the combinations as shown (row from 0).
const std::string& combinationNameOf(const Inputs& in, int row);
// "flexão oblíqua", "1ª ordem na direção da Base", ...: the point in words.
const char* pointKindText(DesignPointKind kind);
// "oblique", "minimum_h", "minimum_base", "second_order_h",
// "second_order_base": the keys of the batch report.
const char* pointKindKey(DesignPointKind kind);
