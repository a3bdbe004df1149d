#include "ui/paint/PaintSketch.h"

#include <QPainter>

void paintSketch(QPainter&, const Sketch&) {}
