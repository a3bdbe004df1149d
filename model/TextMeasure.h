#pragma once
#include <string>

enum class MeasureFont { Default, Symbol };

// Size of a caption in twips, as a label that sizes itself to its caption
// would report it.
class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    virtual double widthTwips(const std::string& caption, MeasureFont font) const = 0;
    virtual double heightTwips(const std::string& caption, MeasureFont font) const = 0;
};

// Fixed metrics for the batch tool without a display and for tests:
// every character is charWidth wide, every line lineHeight high.
class FixedTextMeasure : public TextMeasure {
  public:
    explicit FixedTextMeasure(double charWidth = 90, double lineHeight = 195)
        : charWidth_(charWidth), lineHeight_(lineHeight) {}
    double widthTwips(const std::string& caption, MeasureFont) const override;
    double heightTwips(const std::string&, MeasureFont) const override { return lineHeight_; }

  private:
    double charWidth_;
    double lineHeight_;
};
