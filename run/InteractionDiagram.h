#pragma once
// The interaction diagram of a run's adopted arrangement as a plain picture:
// the N-M curves of the adopted bars and of the theoretical area, the design
// point, the capacity at its axial force, the labelled points of the curve,
// the axes with their grid and every text, all in the units of the unit
// boxes (M horizontal, N vertical with compression up). One painter draws it
// on screen and into files; it is built on demand from the design state.
#include "model/DesignState.h"
#include "model/Numbers.h"
#include "model/fields/VerdictState.h"

#include <cstdint>
#include <string>
#include <vector>

// A point of the diagram: the moment and the axial force in the units of the
// axes (compression positive).
struct DiagramPoint {
    double m = 0;
    double n = 0;
};

enum class DiagramCurveKind : std::uint8_t { Adopted, Theoretical };

struct DiagramCurve {
    DiagramCurveKind kind = DiagramCurveKind::Adopted;
    std::string legend;
    std::vector<DiagramPoint> points; // closed: the last point repeats the first
};

enum class DiagramMarkKind : std::uint8_t {
    DesignPoint,     // (gamma_n Md, gamma_n Nd)
    CapacityPoint,   // (MRd, gamma_n Nd), left out in the axial case
    PureCompression, // (0, NRd,max)
    PureTension,     // (0, NRd,min)
    Balanced,        // 3.5 per mille at the top, the deepest layer at its yield strain
};

struct DiagramMarker {
    DiagramMarkKind kind = DiagramMarkKind::DesignPoint;
    DiagramPoint at;
    std::string label;  // written beside the point; empty for none
    std::string legend; // entry of the legend; empty for none
};

struct DiagramTick {
    double value = 0;
    std::string text;
};

struct DiagramAxis {
    std::string title;
    double min = 0;
    double max = 1;
    std::vector<DiagramTick> ticks; // grid lines, inside [min, max]
};

struct InteractionDiagram {
    bool available = false; // false: no arrangement, only `message` is shown
    std::string message;
    std::string title;
    std::string subtitle;               // the section and its arrangement
    DiagramAxis m;                      // horizontal
    DiagramAxis n;                      // vertical, compression up
    std::vector<DiagramCurve> curves;   // in drawing order: the theoretical area under the adopted
    std::vector<DiagramMarker> markers; // in drawing order
    std::string verdict;                // "η = 0,84 — a seção resiste"
    bool resists = true;
};

// The diagram of the check of the last run in one direction (the bending
// plane, or the same bars bending about the other axis with the base's
// design point), or an unavailable one when that run adopted no
// arrangement. The verdict is the governing point's, whichever direction it
// bends.
InteractionDiagram interactionDiagramOf(const DesignState& s, NumberStyle num,
                                        DesignDirection direction = DesignDirection::Height);

// "η = 0,84 — a seção resiste" for the governing point of the last run,
// naming the direction of the Base when it governs.
std::string governingVerdictText(const DesignState& s, NumberStyle num);

// An axis over [low, high] (widened when empty) with 4 to 10 grid lines at a
// step of 1, 2, 2.5 or 5 times a power of ten, the ends on grid lines.
DiagramAxis niceAxis(const std::string& title, double low, double high, NumberStyle num);
