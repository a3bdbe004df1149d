#pragma once
// The detailed section for CAD, in centimetres at full size (1 unit = 1 cm),
// x to the right and y upwards, the section's bottom-left corner at the
// origin: the section outline, the stirrup with its hooks wrapped round the
// corner bars, every bar as a circle of its diameter at its centre, the
// ties, the stirrup again on its own beside the section with its outer
// dimensions, the dimension lines and the marks of the positions in
// Brazilian drafting style ("N1 - 8 %%C12,5 C=300").
#include "model/DesignState.h"
#include "model/Numbers.h"

#include <array>
#include <string>
#include <vector>

enum class CadLayer { Forma, Estribo, Barras, Grampos, Cotas, Textos };

struct CadLayerStyle {
    CadLayer layer;
    const char* name; // as CAD programs list it
    int colour;       // AutoCAD colour index
};
// In the order of the layer table.
extern const std::array<CadLayerStyle, 6> kCadLayers;
const CadLayerStyle& cadLayerStyle(CadLayer layer);

struct CadLine {
    CadLayer layer;
    double x1, y1, x2, y2;
};
struct CadCircle {
    CadLayer layer;
    double cx, cy, r;
};
// Counter-clockwise from start to end, degrees.
struct CadArc {
    CadLayer layer;
    double cx, cy, r, start_deg, end_deg;
};
enum class CadAlign { Left, Centre, Right };
// (x, y) is the point of the baseline the alignment names.
struct CadText {
    CadLayer layer;
    double x, y, height, rotation_deg;
    CadAlign align;
    std::string text; // UTF-8; "%%C" is the diameter sign
};

struct CadDrawing {
    std::vector<CadLine> lines;
    std::vector<CadCircle> circles;
    std::vector<CadArc> arcs;
    std::vector<CadText> texts;
};

// Height of every text at full size, cm.
inline constexpr double kCadTextHeight_cm = 0.25;

// Bar centres as the sketch places them, in section centimetres from the
// top-left corner: column i along the base, row j along the height (1-based),
// spread evenly between the ones at d' from the faces.
double barCentreX_cm(const DesignState& s, int i);
double barCentreY_cm(const DesignState& s, int j);

// The marks of the positions, as the drawing writes them, in schedule order.
std::vector<std::string> cadMarks(const DesignState& s, NumberStyle num);

// The drawing of the arrangement in the design state.
CadDrawing columnCadDrawing(const DesignState& s, NumberStyle num);

// A line of text on TEXTOS under every other text of the drawing.
void addCadNote(CadDrawing& d, const std::string& text);
