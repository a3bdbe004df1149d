#pragma once
class QPainter;

// The program's icon: a concrete section taller than wide, its stirrup and
// eight bars, drawn on a 32-unit grid scaled to `size` pixels at the
// painter's origin. The window icon and the installed icons (PNG in the
// hicolor sizes and SVG) are this one drawing.
void paintProgramIcon(QPainter& p, double size);
