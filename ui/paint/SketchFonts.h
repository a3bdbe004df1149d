#pragma once
// The fonts of the sketch labels, shared by the painter and the text measure
// so that a label is drawn in exactly the size the layout measured.
#include "model/Sketch.h"

#include <QFont>
#include <QString>

// Sizes are in pixels of the 96-dpi frame (1 px = 15 twips): the window's
// default font at 8.25 pt is 11 px; the diameter mark is a
// pixel larger, as its 9.75 pt symbol font was beside the text.
QFont sketchFont(SketchFont font);

// The text a label shows: its caption, except that the diameter mark, held
// as " f" of a symbol font, becomes the diameter sign of a Unicode font.
QString sketchDisplayText(const std::string& caption, SketchFont font);

constexpr double kTwipsPerPixel = 15;
