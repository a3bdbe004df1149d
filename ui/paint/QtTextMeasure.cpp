/*
 * Measures captions with the font and display text the painter uses, rounds the size up to whole
 * pixels and converts it to twips, so a caption 20.2 px wide gets 21 px, or 315 twips.
 */
#include "ui/paint/QtTextMeasure.h"

#include "ui/paint/SketchFonts.h"

#include <QFontMetricsF>
#include <cmath>

namespace {
SketchFont sketchFontOf(MeasureFont f) {
    return f == MeasureFont::Symbol ? SketchFont::Symbol : SketchFont::Default;
}
} // namespace

// A label that sizes itself to its caption grows by whole pixels.
double QtTextMeasure::widthTwips(const std::string& caption, MeasureFont font) const {
    const SketchFont f = sketchFontOf(font);
    const QFontMetricsF fm(sketchFont(f));
    return std::ceil(fm.horizontalAdvance(sketchDisplayText(caption, f))) * kTwipsPerPixel;
}

double QtTextMeasure::heightTwips(const std::string&, MeasureFont font) const {
    const QFontMetricsF fm(sketchFont(sketchFontOf(font)));
    return std::ceil(fm.height()) * kTwipsPerPixel;
}
