#pragma once
// The quantities every step of the sketch works with: scale and origin in
// twips, section and bar dimensions in cm, the figure rectangle in twips.
#include "model/DesignState.h"
#include "model/TextMeasure.h"

struct SketchSymbols {
    double s = 0;          // twips per cm
    double x0 = 0, y0 = 0; // section's top-left corner
    double b = 0, h = 0;   // section, cm
    double dp = 0;         // d': face to the centre of the nearest bars
    double phi = 0;        // bar diameter
    double phit = 0;       // stirrup diameter
    double EX = 0, EY = 0; // outer stirrup dimensions
    double Lh = 0;         // both hooks of one stirrup
    double Lt = 0;         // both hooks of one tie
    double c = 0;          // effective cover
    double a = 0;          // face to the stirrup's inner side: d' - phi/2
    double cp = 0;         // face to the stirrup's outer side: a - phit
    int nb = 0, nh = 0;    // bars per face along the base and along the height
};

SketchSymbols sketchSymbols(const DesignState& s);

// The stirrup figure's rectangle for the layout chosen by the scale loop.
struct FigureRect {
    double xL = 0, xR = 0, yT = 0, yB = 0;
};
FigureRect stirrupFigureRect(const DesignState& s);

// Label9(i) with its measured size: W(i), H(i).
inline SketchLabel& label(DesignState& s, int i) {
    return s.drw.sketch.labels[i];
}
inline double W(const DesignState& s, int i) {
    return s.drw.sketch.labels[i].width;
}
inline double H(const DesignState& s, int i) {
    return s.drw.sketch.labels[i].height;
}

// Sets a caption and takes the size the label grows to.
void setLabelCaption(DesignState& s, const TextMeasure& text, int i, const std::string& caption);
// Measures a label again with its current caption and font.
void measureLabel(DesignState& s, const TextMeasure& text, int i);
