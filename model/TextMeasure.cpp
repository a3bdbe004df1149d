#include "model/TextMeasure.h"

double FixedTextMeasure::widthTwips(const std::string& caption, MeasureFont) const {
    // Count code points, not bytes, so "ç" is one character wide.
    double n = 0;
    for (unsigned char c : caption)
        if ((c & 0xC0) != 0x80) n += 1;
    return n * charWidth_;
}
