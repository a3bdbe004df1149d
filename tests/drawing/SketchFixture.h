#pragma once
#include "drawing/SectionSketch.h"
#include "drawing/TieSketch.h"
#include "model/Dialogs.h"
#include "run/RunContext.h"
#include "support/TestDialogs.h"

#include <map>
#include <string>

// Fixed metrics with per-caption widths where a case needs a wide label.
struct TestMeasure : TextMeasure {
    double charWidth = 75, lineHeight = 195;
    std::map<std::string, double> widths;
    double widthTwips(const std::string& c, MeasureFont f) const override {
        if (auto it = widths.find(c); it != widths.end()) return it->second;
        return FixedTextMeasure(charWidth, lineHeight).widthTwips(c, f);
    }
    double heightTwips(const std::string&, MeasureFont) const override { return lineHeight; }
};

// A 20 x 50 column of 3 m with 8 bars of 12.5 mm (2 on the base faces, 4 on
// the height faces), stirrups of 5 mm every 15 cm, effective cover 2.5 cm:
// the stirrup is 15 x 45 cm outside.
struct SketchFixture {
    DesignState s;
    FormState f;
    TestDialogs d;
    TestMeasure m;
    RunContext r{s, f, d, m, kComma};

    SketchFixture() {
        auto& in = s.in;
        in.Base = 20;
        in.Height = 50;
        in.Length = 300;
        in.BarsOnBase = 2;
        in.BarsOnHeight = 4;
        auto& det = s.det;
        det.BarDiameter = 1.25;
        det.StirrupDiameter = 0.5;
        det.StirrupSpacing = 15;
        det.TieHookLength = 10;
        det.StirrupHookLength = 10;
        setCover(2.5);
        s.drw.DrawScale = 5;
        s.drw.DrawMargin = 20;
        s.drw.DrawOriginX = 6020;
        s.drw.DrawOriginY = 1820;
        f.setAutomaticScale(1);
        s.in.choices.AutomaticScale = true;
    }

    // d', the stirrup outline and the bar count follow the cover and counts
    // as the detailing derives them.
    void setCover(double c) {
        auto& det = s.det;
        det.EffectiveCover = c;
        s.in.DPrime = c + det.StirrupDiameter + det.BarDiameter / 2;
        det.StirrupWidth = s.in.Base - 2 * c;
        det.StirrupHeight = s.in.Height - 2 * c;
        det.StirrupLength = 2 * (det.StirrupWidth + det.StirrupHeight) + det.StirrupHookLength;
        det.StirrupCount = static_cast<int>(1 + s.in.Length / det.StirrupSpacing);
        s.lay.TotalBars = static_cast<int16_t>(2 * (s.in.BarsOnBase + s.in.BarsOnHeight) - 4);
    }
    void setSection(double b, double h, double nb, int16_t nh) {
        s.in.Base = b;
        s.in.Height = h;
        s.in.BarsOnBase = nb;
        s.in.BarsOnHeight = nh;
        setCover(s.det.EffectiveCover);
    }
    void manualScale(double scale) {
        f.setAutomaticScale(0);
        s.in.choices.AutomaticScale = false;
        s.drw.DrawScale = scale;
    }
    // Labels so wide and high that both layouts fit at exactly 40 twips per
    // cm: (5850 - 70 - 2 x 2190) / 35 = (6300 - 120 - 4 x 595) / 95.
    void equalFitScales() {
        m.lineHeight = 595;
        m.widths["50"] = m.widths["45"] = 2190;
    }
    void draw() {
        drawSectionSketch(s, r.text, r.num);
        drawTieSketch(s, r.text, r.num);
    }
    const SketchLabel& L(int i) const { return s.drw.sketch.labels[i]; }
};
