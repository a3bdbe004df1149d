#pragma once
// The Mx-My interaction diagram of an arrangement at one axial force, as the
// plain picture the interaction diagram's painter draws: the moment curve of
// the section at that force, the design points of that force marked and
// labelled by their combination, and η of the governing one written large.
// Horizontal axis: the moment in the direction of the Base; vertical: the
// moment in the direction of the height (the window's Md); units of the Md
// box.
#include "capacity/Capacity.h"
#include "run/InteractionDiagram.h"

#include <string>
#include <vector>

// A design point of the diagram's axial force, forces with γn.
struct MomentDiagramPoint {
    std::string label; // the combination (and the point) it belongs to
    double mh_kgfcm = 0;
    double mb_kgfcm = 0;
};

struct MomentDiagramInput {
    capacity::CapacitySection section; // the adopted arrangement
    double nd_kgf = 0;                 // γn·Nd of the points
    std::vector<MomentDiagramPoint> points;
    std::string forceUnit = "KN";
    std::string momentUnit = "KN.cm";
    std::string subtitle; // the section and its arrangement
};

// The diagram, with η of every point (in the order given) for the table of
// the dialog; unavailable with a message when the axial force is outside the
// section's range (no moment can be carried there) or the section is not one
// the library takes.
struct MomentDiagram {
    InteractionDiagram picture;
    std::vector<double> eta;
    int governing = -1; // index of the largest η
};
MomentDiagram momentDiagramOf(const MomentDiagramInput& in, NumberStyle num);

// The diagram of a run's adopted arrangement at the governing point's axial
// force, with every checked point of that force labelled by its combination
// (and the point, where the combination has several there), in the units of
// the unit boxes; unavailable with the N-M diagram's message before a check.
MomentDiagram momentDiagramOfRun(const DesignState& s, NumberStyle num);
