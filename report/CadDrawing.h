#pragma once
// The detailed section as a drawing for a plot scale, the one drawing of the
// arrangement outside the window: the DXF, the picture exports and the
// memorial all draw it. Geometry in centimetres at full size (1 unit = 1 cm),
// x to the right and y upwards, the section's bottom-left corner at the
// origin: the section outline, the stirrup with its hooks wrapped round the
// corner bars, every bar as a circle of its diameter at its centre, the
// ties, the stirrup again on its own under the section with its outer
// dimensions, the dimension lines and the marks of the positions in
// Brazilian drafting style ("N1 - 8 %%C12,5 C=300") beside the section with
// leaders to what they name. Texts, ticks, offsets and line spacings are
// sized on paper (2,5 mm texts, 2,0 mm dimension texts) and so grow with the
// scale in the model. A sheet adds the title with the scale, the bar list
// and the steel summary beside the section.
#include "model/DesignState.h"
#include "model/Numbers.h"
#include "report/BarSchedule.h"

#include <array>
#include <string>
#include <vector>

enum class CadLayer { Forma, Estribo, Barras, Grampos, Cotas, Textos, Tabela };

struct CadLayerStyle {
    CadLayer layer;
    const char* name;        // as CAD programs list it
    int colour;              // AutoCAD colour index
    const char* printColour; // "#rrggbb" of the pictures, on white paper
};
// In the order of the layer table.
extern const std::array<CadLayerStyle, 7> kCadLayers;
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
// (x, y) is the point of the baseline the alignment names; the height is
// that of the capitals, as CAD programs take it.
struct CadText {
    CadLayer layer;
    double x, y, height, rotation_deg;
    CadAlign align;
    std::string text; // UTF-8; "%%C" is the diameter sign
};

// The plot scales a drawing is made for, 1:n.
inline constexpr int kCadScales[] = {10, 20, 25, 50};
inline constexpr int kDefaultCadScale = 25;
bool isCadScale(int denominator);

// Heights on paper, mm.
inline constexpr double kCadTextHeight_mm = 2.5;
inline constexpr double kCadDimensionTextHeight_mm = 2.0;

struct CadDrawing {
    int scale = kDefaultCadScale; // 1:scale
    std::vector<CadLine> lines;
    std::vector<CadCircle> circles;
    std::vector<CadArc> arcs;
    std::vector<CadText> texts;
    // Centimetres of the model per millimetre of paper.
    double modelPerPaperMm() const { return scale / 10.0; }
    double textHeight_cm() const { return kCadTextHeight_mm * modelPerPaperMm(); }
};

// What is drawn besides the section: a sheet for CAD or a picture carries the
// title and the tables; the memorial's figure only the section, its stirrup
// and their marks (the memorial has the tables of its own).
struct CadSheetOptions {
    int scale = kDefaultCadScale;
    std::string pilar; // the column's name in the title, may be empty
    bool sheet = true; // title, bar list and steel summary
    // The options of "Lista de ferros": the length of N1 in its mark and
    // the steel of the stirrups in the tables are those of the bar list.
    ScheduleOptions schedule;
};

// A box in model centimetres.
struct CadBox {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool overlaps(const CadBox& o) const {
        return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
};

// The characters a CAD font draws for a text: "%%C" is one.
int cadGlyphCount(const std::string& text);
// The room a text takes, measured as CAD programs without the font at hand
// measure it (every glyph as wide as the text is high) with the descenders
// below the baseline: no proportional font is wider for the marks, numbers
// and capitals of the drawing.
CadBox cadTextBox(const CadText& t);

// Bar centres as the sketch places them, in section centimetres from the
// top-left corner: column i along the base, row j along the height (1-based),
// spread evenly between the ones at d' from the faces.
double barCentreX_cm(const DesignState& s, int i);
double barCentreY_cm(const DesignState& s, int j);

// The marks of the positions, as the drawing writes them, in schedule order.
std::vector<std::string> cadMarks(const DesignState& s, NumberStyle num,
                                  const ScheduleOptions& schedule = {});

// "PILAR P1 — SEÇÃO TRANSVERSAL — ESC. 1:25".
std::string cadTitle(const std::string& pilar, int scale);

// The drawing of the arrangement in the design state.
CadDrawing columnCadDrawing(const DesignState& s, NumberStyle num,
                            const CadSheetOptions& options = {});

// A line of text on TEXTOS under every other text of the drawing.
void addCadNote(CadDrawing& d, const std::string& text);

// The box of everything drawn, texts included.
CadBox cadExtents(const CadDrawing& d);
