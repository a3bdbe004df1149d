#include "report/CadDrawing.h"

#include "model/Flags.h"
#include "report/BarSchedule.h"

#include <algorithm>
#include <cmath>

const std::array<CadLayerStyle, 6> kCadLayers{{
    {CadLayer::Forma, "FORMA", 7},
    {CadLayer::Estribo, "ESTRIBO", 3},
    {CadLayer::Barras, "BARRAS", 1},
    {CadLayer::Grampos, "GRAMPOS", 6},
    {CadLayer::Cotas, "COTAS", 4},
    {CadLayer::Textos, "TEXTOS", 2},
}};

const CadLayerStyle& cadLayerStyle(CadLayer layer) {
    for (const auto& l : kCadLayers)
        if (l.layer == layer) return l;
    return kCadLayers[0];
}

namespace {
constexpr double kPi = 3.14159265358979323846;
// Dimension lines: their distance from the outline, the overrun of the
// extension lines, the half length of the 45° ticks, the gap of the text.
constexpr double kDimOffset_cm = 1.0;
constexpr double kExtensionOverrun_cm = 0.2;
constexpr double kExtensionGap_cm = 0.15;
constexpr double kTick_cm = 0.15;
constexpr double kTextGap_cm = 0.1;
constexpr double kLineSpacing_cm = 0.5;

int barsAlong(double count) {
    return std::clamp(count > 0 ? static_cast<int>(std::floor(count)) : 0, 0, kMaxBarsPerFace);
}

struct Point {
    double x, y;
};

Point polar(Point c, double r, double deg) {
    const double a = deg * kPi / 180;
    return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

class Builder {
  public:
    Builder(const DesignState& s, NumberStyle num) : s_(s), num_(num) {
        const auto& d = s.det;
        b_ = s.in.Base;
        h_ = s.in.Height;
        dp_ = s.in.DPrime;
        phi_ = d.BarDiameter;
        phit_ = d.StirrupDiameter;
        nb_ = barsAlong(s.in.BarsOnBase);
        nh_ = barsAlong(s.in.BarsOnHeight);
    }

    CadDrawing build() {
        // The section, its stirrup, bars and ties; dimensions below and left.
        rect(CadLayer::Forma, 0, 0, b_, h_);
        stirrup(0);
        bars();
        ties(0);
        dimensionBelow(0, b_, 0, formatGeneral(b_, num_));
        dimensionLeft(0, h_, 0, formatGeneral(h_, num_));

        // The stirrup on its own beside the section, with its ties and its
        // outer dimensions; the one of its height sits in the gap.
        const double fx = figureShift();
        const double c = s_.det.EffectiveCover;
        stirrup(fx);
        ties(fx);
        dimensionBelow(fx + c, fx + b_ - c, c, formatGeneral(s_.det.StirrupWidth, num_));
        dimensionLeft(c, h_ - c, fx + c, formatGeneral(s_.det.StirrupHeight, num_));

        // The marks under the dimensions: the bars under the section, the
        // stirrups and ties under the stirrup.
        const std::vector<std::string> marks = cadMarks(s_, num_);
        const double top = -(kDimOffset_cm + 2 * kCadTextHeight_cm + kLineSpacing_cm);
        if (!marks.empty()) text(CadLayer::Textos, 0, top, 0, CadAlign::Left, marks[0]);
        for (size_t k = 1; k < marks.size(); ++k)
            text(CadLayer::Textos, fx + c, top - (k - 1) * kLineSpacing_cm, 0, CadAlign::Left,
                 marks[k]);
        text(CadLayer::Textos, 0, top - std::max<double>(1, marks.size() - 1) * kLineSpacing_cm, 0,
             CadAlign::Left, "Medidas em cm");
        return std::move(d_);
    }

  private:
    // The stirrup figure starts past the section by room for the stirrup's
    // height dimension and the marks.
    double figureShift() const { return b_ + 5 + 0.2 * b_; }

    // Section point (u from the left face, v from the top face) in CAD
    // coordinates, shifted by dx.
    Point at(double u, double v, double dx = 0) const { return {dx + u, h_ - v}; }

    void line(CadLayer l, Point p, Point q) { d_.lines.push_back({l, p.x, p.y, q.x, q.y}); }
    void rect(CadLayer l, double x1, double y1, double x2, double y2) {
        line(l, {x1, y1}, {x2, y1});
        line(l, {x2, y1}, {x2, y2});
        line(l, {x2, y2}, {x1, y2});
        line(l, {x1, y2}, {x1, y1});
    }
    void arc(CadLayer l, Point c, double r, double from_deg, double to_deg) {
        d_.arcs.push_back({l, c.x, c.y, r, from_deg, to_deg});
    }
    void text(CadLayer l, double x, double y, double rotation, CadAlign a, const std::string& t) {
        d_.texts.push_back({l, x, y, kCadTextHeight_cm, rotation, a, t});
    }

    // A straight piece of the stirrup or of a hook, phit wide: both faces
    // and, for a hook, the cut end.
    void bandFaces(Point p1, Point p2, Point q1, Point q2, bool closeEnd) {
        line(CadLayer::Estribo, p1, p2);
        line(CadLayer::Estribo, q1, q2);
        if (closeEnd) line(CadLayer::Estribo, p2, q2);
    }

    // The stirrup's inner face touches the bars, its outer face lies at the
    // effective cover; round each corner bar it bends on the bar. Both hooks
    // close the top-right corner, as in the sketch, each half of the hooks'
    // allowance long: 45° (or semicircular) hooks end in two tails at 45°
    // into the core, 90° hooks in one tail down and one to the left.
    void stirrup(double dx) {
        const double ri = phi_ / 2, ro = phi_ / 2 + phit_;
        const double a = dp_ - ri, cp = a - phit_;
        const Point tl = at(dp_, dp_, dx), tr = at(b_ - dp_, dp_, dx);
        const Point bl = at(dp_, h_ - dp_, dx), br = at(b_ - dp_, h_ - dp_, dx);
        bandFaces(at(dp_, a, dx), at(b_ - dp_, a, dx), at(dp_, cp, dx), at(b_ - dp_, cp, dx),
                  false);
        bandFaces(at(dp_, h_ - a, dx), at(b_ - dp_, h_ - a, dx), at(dp_, h_ - cp, dx),
                  at(b_ - dp_, h_ - cp, dx), false);
        bandFaces(at(a, dp_, dx), at(a, h_ - dp_, dx), at(cp, dp_, dx), at(cp, h_ - dp_, dx),
                  false);
        bandFaces(at(b_ - a, dp_, dx), at(b_ - a, h_ - dp_, dx), at(b_ - cp, dp_, dx),
                  at(b_ - cp, h_ - dp_, dx), false);
        for (double r : {ri, ro}) {
            arc(CadLayer::Estribo, tr, r, 0, 90);
            arc(CadLayer::Estribo, tl, r, 90, 180);
            arc(CadLayer::Estribo, bl, r, 180, 270);
            arc(CadLayer::Estribo, br, r, 270, 360);
        }

        // Each end wraps the corner bar on past the corner and leaves it
        // tangentially into the core.
        const double tail = s_.det.StirrupHookLength / 2;
        const bool at45 = s_.in.choices.Hooks == HookKind::At45;
        // Where the two ends leave the bar (degrees) and their direction.
        const double leaveTop = at45 ? 135 : 180, leaveSide = at45 ? -45 : -90;
        const Point dirTop = at45 ? Point{-std::sqrt(0.5), -std::sqrt(0.5)} : Point{0, -1};
        const Point dirSide = at45 ? dirTop : Point{-1, 0};
        for (double r : {ri, ro}) {
            arc(CadLayer::Estribo, tr, r, 90, leaveTop);
            arc(CadLayer::Estribo, tr, r, 360 + leaveSide, 360);
        }
        auto hookTail = [&](double deg, Point dir) {
            const Point p1 = polar(tr, ri, deg), q1 = polar(tr, ro, deg);
            bandFaces(p1, {p1.x + tail * dir.x, p1.y + tail * dir.y}, q1,
                      {q1.x + tail * dir.x, q1.y + tail * dir.y}, true);
        };
        hookTail(leaveTop, dirTop);
        hookTail(leaveSide, dirSide);
    }

    void bars() {
        const double r = phi_ / 2;
        auto bar = [&](int i, int j) {
            const Point c = at(barCentreX_cm(s_, i), barCentreY_cm(s_, j));
            d_.circles.push_back({CadLayer::Barras, c.x, c.y, r});
        };
        // The perimeter only: top row, the ends of the middle rows, bottom row.
        for (int i = 1; i <= nb_; ++i) bar(i, 1);
        for (int j = 2; j <= nh_ - 1; ++j) {
            bar(1, j);
            bar(nb_, j);
        }
        if (nh_ >= 2)
            for (int i = 1; i <= nb_; ++i) bar(i, nh_);
    }

    // A tie wraps the bar at each end with a 135° hook and crosses the
    // section beside the bars; drawn on its centre line.
    void ties(double dx) {
        const auto& det = s_.det;
        const double rt = phi_ / 2 + phit_ / 2;
        const double tail = det.TieHookLength / 2;
        const double k = std::sqrt(0.5);
        for (int i = 1; i <= nb_; ++i) {
            if (det.ColumnTieFlag[i] != Flag::Yes || nh_ < 2) continue;
            const Point t = at(barCentreX_cm(s_, i), barCentreY_cm(s_, 1), dx);
            const Point b = at(barCentreX_cm(s_, i), barCentreY_cm(s_, nh_), dx);
            line(CadLayer::Grampos, {t.x + rt, t.y}, {b.x + rt, b.y});
            arc(CadLayer::Grampos, t, rt, 0, 135);
            const Point te = polar(t, rt, 135);
            line(CadLayer::Grampos, te, {te.x - tail * k, te.y - tail * k});
            arc(CadLayer::Grampos, b, rt, 225, 360);
            const Point be = polar(b, rt, 225);
            line(CadLayer::Grampos, be, {be.x - tail * k, be.y + tail * k});
        }
        for (int j = 1; j <= nh_; ++j) {
            if (det.RowTieFlag[j] != Flag::Yes || nb_ < 2) continue;
            const Point l = at(barCentreX_cm(s_, 1), barCentreY_cm(s_, j), dx);
            const Point r = at(barCentreX_cm(s_, nb_), barCentreY_cm(s_, j), dx);
            line(CadLayer::Grampos, {l.x, l.y - rt}, {r.x, r.y - rt});
            arc(CadLayer::Grampos, r, rt, 270, 45);
            const Point re = polar(r, rt, 45);
            line(CadLayer::Grampos, re, {re.x - tail * k, re.y + tail * k});
            arc(CadLayer::Grampos, l, rt, 135, 270);
            const Point le = polar(l, rt, 135);
            line(CadLayer::Grampos, le, {le.x + tail * k, le.y + tail * k});
        }
    }

    void tick(Point p) {
        line(CadLayer::Cotas, {p.x - kTick_cm, p.y - kTick_cm}, {p.x + kTick_cm, p.y + kTick_cm});
    }

    // A horizontal dimension of x1..x2 under the edge at height y.
    void dimensionBelow(double x1, double x2, double y, const std::string& value) {
        const double yd = y - kDimOffset_cm;
        for (double x : {x1, x2}) {
            line(CadLayer::Cotas, {x, y - kExtensionGap_cm}, {x, yd - kExtensionOverrun_cm});
            tick({x, yd});
        }
        line(CadLayer::Cotas, {x1, yd}, {x2, yd});
        text(CadLayer::Cotas, (x1 + x2) / 2, yd + kTextGap_cm, 0, CadAlign::Centre, value);
    }

    // A vertical dimension of y1..y2 left of the edge at x; the text reads
    // from below, as drawings are read from the right.
    void dimensionLeft(double y1, double y2, double x, const std::string& value) {
        const double xd = x - kDimOffset_cm;
        for (double y : {y1, y2}) {
            line(CadLayer::Cotas, {x - kExtensionGap_cm, y}, {xd - kExtensionOverrun_cm, y});
            tick({xd, y});
        }
        line(CadLayer::Cotas, {xd, y1}, {xd, y2});
        text(CadLayer::Cotas, xd - kTextGap_cm, (y1 + y2) / 2, 90, CadAlign::Centre, value);
    }

    const DesignState& s_;
    NumberStyle num_;
    double b_ = 0, h_ = 0, dp_ = 0, phi_ = 0, phit_ = 0;
    int nb_ = 0, nh_ = 0;
    CadDrawing d_;
};
} // namespace

// As the sketch fills its grid: the division is by the count as held.
double barCentreX_cm(const DesignState& s, int i) {
    const double dp = s.in.DPrime;
    return dp + (i - 1) * (s.in.Base - 2 * dp) / (s.in.BarsOnBase - 1);
}

double barCentreY_cm(const DesignState& s, int j) {
    const double dp = s.in.DPrime;
    return dp + (j - 1) * (s.in.Height - 2 * dp) / (s.in.BarsOnHeight - 1);
}

std::vector<std::string> cadMarks(const DesignState& s, NumberStyle num) {
    std::vector<std::string> marks;
    const BarSchedule b = barSchedule(s);
    const std::string spacing = " c/" + formatGeneral(s.det.StirrupSpacing, num);
    for (const ScheduleRow& r : b.rows) {
        std::string m = r.mark + " - " + formatGeneral(r.count, num) + " %%C" +
                        scheduleDiameterText(r.diameter_mm, num);
        if (r.mark != "N1") m += spacing;
        m += " C=" + scheduleLengthText(r.unitLength_cm, num);
        marks.push_back(m);
    }
    return marks;
}

CadDrawing columnCadDrawing(const DesignState& s, NumberStyle num) {
    return Builder(s, num).build();
}

void addCadNote(CadDrawing& d, const std::string& text) {
    double y = 0;
    for (const CadText& t : d.texts) y = std::min(y, t.y);
    d.texts.push_back(
        {CadLayer::Textos, 0, y - kLineSpacing_cm, kCadTextHeight_cm, 0, CadAlign::Left, text});
}
