#pragma once
// The detailing sketch as a model: everything the frame shows, in window
// twips. One painter turns it into pixels for the screen and for files.
#include <array>
#include <string>
#include <vector>

// 24-bit colours, red in the lowest byte.
constexpr long kForeground = 0;  // the window's foreground, black
constexpr long kGrey = 0x808080; // colour 8 of the 16-colour palette
constexpr long kSketchWhite = 0xFFFFFF;

// The frame Shape4 in window twips; the painter maps it onto its device.
constexpr double kFrameLeft_twips = 6000;
constexpr double kFrameTop_twips = 1800;
constexpr double kFrameWidth_twips = 5850;
constexpr double kFrameHeight_twips = 6300;

struct SketchLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    long colour = kForeground;
};

struct SketchCircle {
    double cx = 0, cy = 0, r = 0; // always in the foreground colour, unfilled
};

// Default: the window's font. Symbol: the diameter mark, held as the caption
// " f" of a symbol font at 9.75 pt; painted as a diameter sign.
enum class SketchFont { Default, Symbol };

// One caption label of the sketch. A label sizes itself to its caption, so width and
// height are the measured size of the caption, taken when it is set.
struct SketchLabel {
    std::string caption;
    SketchFont font = SketchFont::Default;
    double left = 0, top = 0;
    double width = 0, height = 0;
    bool visible = false;
};

constexpr int kSketchLabels = 23;

// The caption labels by what they show: the dimension values of the section
// and of the stirrup, the rows of the bars (N1= n ⌀ d, C= length), of the
// stirrups (N2= ⌀ d c/ s, C= length Q= count) and of the ties (N3, N4).
namespace sketchLabel {
enum Id : int {
    BaseDimension,
    HeightDimension,
    BarMark, // "N1="
    StirrupWidth,
    StirrupHeight,
    StirrupMark, // "N2="
    BarCount,
    BarDiameterSign,
    BarDiameter,
    BarLengthSign,
    BarLength,
    StirrupDiameterSign,
    StirrupDiameter,
    StirrupSpacingSign,
    StirrupSpacing,
    StirrupLengthSign,
    StirrupLength,
    StirrupCountSign,
    StirrupCount,
    FirstTies, // "N3=": the ties drawn first, with their length
    FirstTieLength,
    SecondTies, // "N4=": the ties of the other direction, when both are drawn
    SecondTieLength,
};
} // namespace sketchLabel

// Captions of the sketch labels before any drawing.
inline std::array<SketchLabel, kSketchLabels> designLabels() {
    static const char* const captions[kSketchLabels] = {
        "Base", "altura", "N1=", "EstribX", "EstribY", "N2=",    "XX",   " f",
        "XXmm", "C=",     "XXm", " f",      "XX",      "c/",     "XXcm", "C=",
        "XXcm", "Q=",     "XX",  "N3: Xx",  "XXcm",    "N4: Xx", "XXcm"};
    std::array<SketchLabel, kSketchLabels> labels{};
    for (int i = 0; i < kSketchLabels; ++i) labels[i].caption = captions[i];
    labels[sketchLabel::BarDiameterSign].font = SketchFont::Symbol;
    labels[sketchLabel::StirrupDiameterSign].font = SketchFont::Symbol;
    return labels;
}

struct Sketch {
    std::vector<SketchLine> lines;
    std::vector<SketchCircle> circles;
    std::array<SketchLabel, kSketchLabels> labels = designLabels(); // the 23 caption labels
    std::string scaleText;

    // Clearing the drawing surface removes the graphics; the labels are
    // separate controls and are hidden by the result clearing.
    void clearGraphics() {
        lines.clear();
        circles.clear();
    }
};
