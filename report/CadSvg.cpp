/*
 * Turns a finished CAD drawing into the text of one SVG document. The model's extents plus a
 * margin give the page, and the shapes are then written layer by layer in the order of kCadLayers,
 * each layer's strokes ahead of its texts. Coordinates stay in model centimetres with y negated,
 * while the viewBox against the size in millimetres does the scaling to paper. Sizes fixed on
 * paper, such as the margin and line widths, are therefore multiplied by the centimetres per paper
 * millimetre first.
 */
#include "report/CadSvg.h"

#include "model/FloatChars.h"
#include "model/PortableMath.h"

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
// The capitals of the fonts named are about 0,73 of the font size.
constexpr double kCapHeightPerEm = 0.73;
// Line widths on paper, mm.
constexpr double kLine_mm = 0.25, kThinLine_mm = 0.18;

// Four decimals with the trailing zeros cut: 12.5000 becomes "12.5" and 30.0000 becomes "30", the
// point stopping the cut before the zero of 30. Values that would round to zero return early, so
// no "-0" appears, and non-finite ones become 0.
std::string number(double v) {
    if (!std::isfinite(v)) v = 0;
    if (std::fabs(v) < 5e-5) return "0";
    std::string s = float_chars::toFixed(v, 4);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

// Works byte by byte: the cast to unsigned keeps the bytes of UTF-8 characters, all 0x80 or above,
// from being taken for control characters where char is signed.
std::string escaped(const std::string& t) {
    std::string out;
    for (char c : t) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            // Control characters are not allowed in XML text.
            out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
    }
    return out;
}

bool thin(CadLayer l) {
    return l == CadLayer::Cotas || l == CadLayer::Textos || l == CadLayer::Tabela;
}
} // namespace

std::string cadTextWithSign(const std::string& text, const std::string& sign) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, "%%C") == 0) {
            out += sign;
            // With the loop's own step this passes the three characters of "%%C", so "8 %%C12,5"
            // with "ø" gives "8 ø12,5".
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string cadSvgOf(const CadDrawing& d) {
    const double k = d.modelPerPaperMm();
    const double m = kCadPictureMargin_mm * k;
    const CadBox e = cadExtents(d);
    // Negating y makes the highest model point the smallest SVG y, so the top edge comes from y1,
    // not y0.
    const double x0 = e.x0 - m, top = -(e.y1 + m);
    // At 1:25, k is 2.5 and the margin 12.5, so extents 100 wide give w = 125 and a width of 50
    // mm.
    const double w = e.x1 - e.x0 + 2 * m, h = e.y1 - e.y0 + 2 * m;
    // y up in the model, down in SVG: every y is negated.
    std::string o = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                    number(w / k) + "mm\" height=\"" + number(h / k) + "mm\" viewBox=\"" +
                    number(x0) + " " + number(top) + " " + number(w) + " " + number(h) + "\">\n";
    o += "<rect x=\"" + number(x0) + "\" y=\"" + number(top) + "\" width=\"" + number(w) +
         "\" height=\"" + number(h) + "\" fill=\"#ffffff\"/>\n";
    // SVG paints in document order, so later layers cover earlier ones and the white background
    // has to come first.
    for (const auto& layer : kCadLayers) {
        const std::string colour = layer.printColour;
        const std::string stroke = "stroke=\"" + colour + "\" stroke-width=\"" +
                                   number((thin(layer.layer) ? kThinLine_mm : kLine_mm) * k) +
                                   "\" stroke-linecap=\"round\" fill=\"none\"";
        std::string g;
        for (const auto& l : d.lines)
            if (l.layer == layer.layer)
                g += "<line x1=\"" + number(l.x1) + "\" y1=\"" + number(-l.y1) + "\" x2=\"" +
                     number(l.x2) + "\" y2=\"" + number(-l.y2) + "\"/>\n";
        for (const auto& a : d.arcs) {
            if (a.layer != layer.layer) continue;
            // An arc may pass through 0 degrees: from 270 to 0 the difference is -270, and one
            // turn added gives the true sweep of 90.
            double sweep = a.end_deg - a.start_deg;
            while (sweep <= 0) sweep += 360;
            const double s = a.start_deg * kPi / 180, t = (a.start_deg + sweep) * kPi / 180;
            // Counter-clockwise in the model is clockwise once y is negated.
            g += "<path d=\"M " + number(a.cx + a.r * portableCos(s)) + " " +
                 number(-(a.cy + a.r * portableSin(s))) + " A " + number(a.r) + " " + number(a.r) +
                 " 0 " + (sweep > 180 ? "1" : "0") + " 0 " + number(a.cx + a.r * portableCos(t)) +
                 " " + number(-(a.cy + a.r * portableSin(t))) + "\"/>\n";
        }
        // The fill on each circle overrides the fill="none" it would inherit from the layer's
        // group.
        for (const auto& c : d.circles)
            if (c.layer == layer.layer)
                g += "<circle cx=\"" + number(c.cx) + "\" cy=\"" + number(-c.cy) + "\" r=\"" +
                     number(c.r) + "\" fill=\"" + colour + "\"/>\n";
        if (!g.empty())
            o += "<g id=\"" + std::string(layer.name) + "\" " + stroke + ">\n" + g + "</g>\n";
        // Texts get a group of their own because they are filled and have no stroke, the reverse
        // of the lines.
        std::string t;
        for (const auto& x : d.texts) {
            if (x.layer != layer.layer) continue;
            const char* anchor = x.align == CadAlign::Left     ? "start"
                                 : x.align == CadAlign::Centre ? "middle"
                                                               : "end";
            t += "<text x=\"" + number(x.x) + "\" y=\"" + number(-x.y) + "\" font-size=\"" +
                 number(x.height / kCapHeightPerEm) + "\" text-anchor=\"" + anchor + "\"";
            // SVG angles grow clockwise on screen, so the model's counter-clockwise angle changes
            // sign; the turn is about the text's own anchor point.
            if (x.rotation_deg != 0)
                t += " transform=\"rotate(" + number(-x.rotation_deg) + " " + number(x.x) + " " +
                     number(-x.y) + ")\"";
            t += ">" + escaped(cadTextWithSign(x.text, "ø")) + "</text>\n";
        }
        if (!t.empty())
            o += "<g id=\"" + std::string(layer.name) + "-textos\" fill=\"" + colour +
                 "\" font-family=\"'DejaVu Sans', 'Liberation Sans', Arial, Helvetica, "
                 "sans-serif\">\n" +
                 t + "</g>\n";
    }
    return o + "</svg>\n";
}
