/*
 * Writes a finished CAD drawing as an ASCII DXF file held in one string. The text is a run of
 * pairs, a group code on one line and its value on the next, all appended through one Out object
 * that is passed from section to section. The header takes its limits from the whole drawing, the
 * tables then define the line type, layers and text style, and the entities refer to these by
 * name. A name changed in one place must change in the others too.
 */
#include "report/DxfWriter.h"

#include "files/Cp1252.h"
#include "model/FloatChars.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Fixed form with six decimals and the trailing zeros cut: a micrometre of
// a centimetre, never an exponent, always a point whatever the locale.
std::string number(double v) {
    if (!std::isfinite(v)) v = 0;
    // Tiny negative values would otherwise come out as a signed zero.
    if (std::fabs(v) < 5e-7) return "0.0";
    std::string s = float_chars::toFixed(v, 6);
    while (s.back() == '0') s.pop_back();
    // Keeps one decimal so that the value still reads as a real: 30.000000 is cut to "30." and
    // becomes "30.0".
    if (s.back() == '.') s.push_back('0');
    return s;
}

// Collects the group pairs. The overload decides the form of a number: pair(70, 1) writes "1",
// pair(40, 0.0) writes "0.0", so the literal's type has to suit the group code.
class Out {
  public:
    void pair(int code, const std::string& value) {
        text_ += std::to_string(code);
        text_ += "\r\n";
        text_ += value;
        text_ += "\r\n";
    }
    void pair(int code, double value) { pair(code, number(value)); }
    void pair(int code, int value) { pair(code, std::to_string(value)); }
    // The y and z codes follow from the x code: 10 gives 10, 20, 30 and 11 gives 11, 21, 31. The
    // drawing is flat, so z is 0.
    void point(int code, double x, double y) {
        pair(code, x);
        pair(code + 10, y);
        pair(code + 20, 0.0);
    }
    // Moves the text out, so this has to be the last call on the object.
    std::string take() { return std::move(text_); }

  private:
    std::string text_;
};

// Starts inside out, with the minimum at +infinity and the maximum at -infinity, so the first
// point added sets both. The initialisers rely on x0 being declared first.
struct Extents {
    double x0 = std::numeric_limits<double>::infinity(), y0 = x0;
    double x1 = -x0, y1 = -x0;
    void add(double x, double y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
};

Extents extentsOf(const CadDrawing& d) {
    Extents e;
    for (const auto& l : d.lines) {
        e.add(l.x1, l.y1);
        e.add(l.x2, l.y2);
    }
    for (const auto& c : d.circles) {
        e.add(c.cx - c.r, c.cy - c.r);
        e.add(c.cx + c.r, c.cy + c.r);
    }
    for (const auto& a : d.arcs) {
        // Takes the full circle of the arc, which may reach beyond the part drawn: a quarter arc
        // of radius 2 still counts 2 to each side of its centre.
        e.add(a.cx - a.r, a.cy - a.r);
        e.add(a.cx + a.r, a.cy + a.r);
    }
    for (const auto& t : d.texts) {
        const CadBox b = cadTextBox(t);
        e.add(b.x0, b.y0);
        e.add(b.x1, b.y1);
    }
    // Still inverted means nothing was added; an empty drawing gets zero limits.
    if (!(e.x0 <= e.x1)) e = Extents{0, 0, 0, 0};
    return e;
}

const char* layerName(CadLayer l) {
    return cadLayerStyle(l).name;
}

void header(Out& o, const CadDrawing& d) {
    const Extents e = extentsOf(d);
    o.pair(0, "SECTION");
    o.pair(2, "HEADER");
    o.pair(9, "$ACADVER");
    o.pair(1, "AC1009");
    // Must agree with the encoding textValue converts to, or accented letters would be misread.
    o.pair(9, "$DWGCODEPAGE");
    o.pair(3, "ANSI_1252");
    o.pair(9, "$EXTMIN");
    o.point(10, e.x0, e.y0);
    o.pair(9, "$EXTMAX");
    o.point(10, e.x1, e.y1);
    o.pair(9, "$TEXTSIZE");
    o.pair(40, d.textHeight_cm());
    o.pair(0, "ENDSEC");
}

void tables(Out& o, const CadDrawing& d) {
    o.pair(0, "SECTION");
    o.pair(2, "TABLES");

    o.pair(0, "TABLE");
    o.pair(2, "LTYPE");
    o.pair(70, 1);
    o.pair(0, "LTYPE");
    o.pair(2, "CONTINUOUS");
    o.pair(70, 0);
    o.pair(3, "Solid line");
    o.pair(72, 65);
    o.pair(73, 0);
    o.pair(40, 0.0);
    o.pair(0, "ENDTAB");

    o.pair(0, "TABLE");
    o.pair(2, "LAYER");
    // One more than kCadLayers for layer "0", written first below; with the seven layers the count
    // is 8.
    o.pair(70, int(kCadLayers.size()) + 1);
    auto layer = [&](const char* name, int colour) {
        o.pair(0, "LAYER");
        o.pair(2, name);
        o.pair(70, 0);
        o.pair(62, colour);
        o.pair(6, "CONTINUOUS");
    };
    layer("0", 7);
    for (const auto& l : kCadLayers) layer(l.name, l.colour);
    o.pair(0, "ENDTAB");

    o.pair(0, "TABLE");
    o.pair(2, "STYLE");
    o.pair(70, 1);
    o.pair(0, "STYLE");
    o.pair(2, "STANDARD");
    o.pair(70, 0);
    // A height of zero leaves the style's height open, so each TEXT entity's own height applies.
    o.pair(40, 0.0);
    o.pair(41, 1.0);
    o.pair(50, 0.0);
    o.pair(71, 0);
    o.pair(42, d.textHeight_cm());
    o.pair(3, "txt");
    o.pair(4, "");
    o.pair(0, "ENDTAB");

    o.pair(0, "ENDSEC");
}

// Control characters would end a group value; CAD texts hold one line.
std::string textValue(const std::string& utf8) {
    // "%%C" is left as it stands, since CAD programs draw the diameter sign from it themselves.
    std::string t = utf8ToCp1252(utf8);
    for (char& c : t)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return t;
}

void entities(Out& o, const CadDrawing& d) {
    o.pair(0, "SECTION");
    o.pair(2, "ENTITIES");
    for (const auto& l : d.lines) {
        o.pair(0, "LINE");
        o.pair(8, layerName(l.layer));
        o.point(10, l.x1, l.y1);
        o.point(11, l.x2, l.y2);
    }
    for (const auto& c : d.circles) {
        o.pair(0, "CIRCLE");
        o.pair(8, layerName(c.layer));
        o.point(10, c.cx, c.cy);
        o.pair(40, c.r);
    }
    for (const auto& a : d.arcs) {
        o.pair(0, "ARC");
        o.pair(8, layerName(a.layer));
        o.point(10, a.cx, a.cy);
        o.pair(40, a.r);
        // DXF arcs also run counter-clockwise in degrees, so the angles go out as stored, even
        // where the end is smaller than the start.
        o.pair(50, a.start_deg);
        o.pair(51, a.end_deg);
    }
    for (const auto& t : d.texts) {
        o.pair(0, "TEXT");
        o.pair(8, layerName(t.layer));
        o.point(10, t.x, t.y);
        o.pair(40, t.height);
        o.pair(1, textValue(t.text));
        if (t.rotation_deg != 0) o.pair(50, t.rotation_deg);
        o.pair(7, "STANDARD");
        // Left-aligned texts sit on their first point; the others on the
        // alignment point, which CAD programs take for them.
        if (t.align != CadAlign::Left) {
            // Horizontal justification: 1 is centred, 2 is right; left is the default and is left
            // out.
            o.pair(72, t.align == CadAlign::Centre ? 1 : 2);
            o.point(11, t.x, t.y);
        }
    }
    o.pair(0, "ENDSEC");
}
} // namespace

// The sections go out in the order DXF readers expect, with BLOCKS present but empty. The drawing
// must be complete on entry, notes included, because the limits in the header are measured before
// any entity is written.
std::string dxfOf(const CadDrawing& drawing) {
    Out o;
    header(o, drawing);
    tables(o, drawing);
    o.pair(0, "SECTION");
    o.pair(2, "BLOCKS");
    o.pair(0, "ENDSEC");
    entities(o, drawing);
    o.pair(0, "EOF");
    return o.take();
}
