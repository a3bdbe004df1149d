#pragma once
// The detailing sketch as a model: everything the frame shows, in window
// twips. One painter turns it into pixels for the screen and for files.
#include <array>
#include <string>
#include <vector>

struct SketchLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    long colour = 0; // 24-bit, red in the lowest byte; 0 = foreground black
};

struct SketchCircle {
    double cx = 0, cy = 0, r = 0;
};

enum class SketchFont { Default, Symbol };

struct SketchLabel {
    std::string caption;
    SketchFont font = SketchFont::Default;
    double left = 0, top = 0;
    bool visible = false;
};

constexpr int kSketchLabels = 23;

struct Sketch {
    std::vector<SketchLine> lines;
    std::vector<SketchCircle> circles;
    std::array<SketchLabel, kSketchLabels> labels{}; // Label9(0..22)
    std::string scaleText;

    // Clearing the drawing surface removes the graphics; the labels are
    // separate controls and are hidden by the result clearing.
    void clearGraphics() {
        lines.clear();
        circles.clear();
    }
};
