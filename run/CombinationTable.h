#pragma once
// The load combinations of a run as a table of texts, for the diagram
// dialog and the memorial: per row its name, Nd, Mh and Mb as typed, the
// minimum moments of both directions (γn applied) and η of each of its
// design points on the adopted arrangement, the governing one named.
#include "model/DesignState.h"
#include "model/Numbers.h"

#include <string>
#include <vector>

// The units the table writes its forces and moments in: the names shown
// and their factors into kgf and kgf·cm.
struct TableUnits {
    std::string force = "KN", moment = "KN.cm";
    double forceFactor = 100, momentFactor = 100;
};

struct CombinationTable {
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> rows; // one per load combination, table order
    int governingRow = -1;                      // the row of the governing point
    // "Governa: C2 — flexão oblíqua, η = 0,96"; empty before a check.
    std::string governing;
};

// "—" stands for a point the row does not have (another of its points
// covers it) and for η before the check.
CombinationTable combinationTableOf(const DesignState& s, NumberStyle num, const TableUnits& units);
