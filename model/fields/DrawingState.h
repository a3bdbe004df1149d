#pragma once
// Fields of the detailing sketch. Positions, gaps and scales in window twips
// (scales in twips per cm).
#include "model/BarGrid.h"
#include "model/Flags.h"
#include "model/Sketch.h"

#include <string>

struct DrawingState {
    double DrawScale = 0;   // twips per cm
    double DrawOriginX = 0; // section's top-left corner
    double DrawOriginY = 0;
    double DrawMargin = 0;

    double LabelOffset = 0; // figure to the label beside or under it
    double FigureGapX = 0;  // label right of the section to the stirrup figure
    double RowOffset = 0;   // top of a dimension label to its caption row
    double FigureGapY = 0;  // above the stirrup figure when stacked
    double ScaleSideBySide = 0;
    double ScaleStacked = 0;
    double ScaleSectionHeight = 0;
    double ScaleSectionWidth = 0;
    std::string SketchLayout;      // "horizontal" or "vertical"
    Flag GapWidened = Flag::Unset; // Yes once FigureGapX was widened in this drawing

    BarGrid Bars; // BarX/BarY
    Sketch sketch;
};

inline const std::string kLayoutHorizontal = "horizontal";
inline const std::string kLayoutVertical = "vertical";
