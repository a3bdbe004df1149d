#pragma once
// A DXF file of release 12 in ASCII, the form every CAD program reads: the
// header with the code page and the extents, the layer table with each
// layer's colour, a text style, and the entities LINE, CIRCLE, ARC and TEXT.
// Texts are written in Windows-1252, as $DWGCODEPAGE says. Numbers always
// with a decimal point.
#include "report/CadDrawing.h"

#include <string>

std::string dxfOf(const CadDrawing& drawing);
