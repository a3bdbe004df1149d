#pragma once
// The CAD drawing as an SVG picture at its plot scale: the size in paper
// millimetres (1 cm of the section is 10/n mm at 1:n), a white margin, the
// layers' print colours, the bars filled. The diameter sign is "ø" (U+00F8,
// in every text font) under a named list of common fonts, so the marks read
// the same in any browser or drawing program.
#include "report/CadDrawing.h"

#include <string>

// The margin round the drawing on paper, mm.
inline constexpr double kCadPictureMargin_mm = 5;

// "%%C" as the pictures write it.
std::string cadTextWithSign(const std::string& text, const std::string& sign);

std::string cadSvgOf(const CadDrawing& drawing);
