#pragma once
#include "model/TextMeasure.h"

// Label sizes from the fonts the sketch is painted with, in twips
// (1 px = 15 twips of the 96-dpi frame). Needs a QGuiApplication.
class QtTextMeasure : public TextMeasure {
  public:
    double widthTwips(const std::string& caption, MeasureFont font) const override;
    double heightTwips(const std::string& caption, MeasureFont font) const override;
};
