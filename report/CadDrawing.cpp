#include "report/CadDrawing.h"

#include "model/Flags.h"
#include "model/PortableMath.h"
#include "report/BarSchedule.h"

#include <algorithm>
#include <cmath>
#include <limits>

// On white paper the yellow of TEXTOS and the white of FORMA print black.
const std::array<CadLayerStyle, 7> kCadLayers{{
    {CadLayer::Forma, "FORMA", 7, "#000000"},
    {CadLayer::Estribo, "ESTRIBO", 3, "#007a00"},
    {CadLayer::Barras, "BARRAS", 1, "#c00000"},
    {CadLayer::Grampos, "GRAMPOS", 6, "#a000a0"},
    {CadLayer::Cotas, "COTAS", 4, "#006080"},
    {CadLayer::Textos, "TEXTOS", 2, "#000000"},
    {CadLayer::Tabela, "TABELA", 7, "#000000"},
}};

const CadLayerStyle& cadLayerStyle(CadLayer layer) {
    for (const auto& l : kCadLayers)
        if (l.layer == layer) return l;
    return kCadLayers[0];
}

bool isCadScale(int denominator) {
    return std::find(std::begin(kCadScales), std::end(kCadScales), denominator) !=
           std::end(kCadScales);
}

int cadGlyphCount(const std::string& text) {
    int n = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, "%%C") == 0) {
            i += 2;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) {
            continue; // a continuation byte of UTF-8
        }
        ++n;
    }
    return n;
}

namespace {
// Below the baseline a text reaches a third of its height (descenders).
constexpr double kDescent = 1.0 / 3;
} // namespace

CadBox cadTextBox(const CadText& t) {
    const double w = cadGlyphCount(t.text) * t.height;
    const double start = t.align == CadAlign::Left ? 0 : t.align == CadAlign::Centre ? -w / 2 : -w;
    // Along the baseline u in [start, start + w], across it v in
    // [-descent, height]; turned by the rotation (a multiple of 90°).
    const double u0 = start, u1 = start + w, v0 = -kDescent * t.height, v1 = t.height;
    const int quarter = static_cast<int>(std::lround(t.rotation_deg / 90)) & 3;
    CadBox b;
    switch (quarter) {
    case 0:
        b = {t.x + u0, t.y + v0, t.x + u1, t.y + v1};
        break;
    case 1: // u up, v to the left
        b = {t.x - v1, t.y + u0, t.x - v0, t.y + u1};
        break;
    case 2:
        b = {t.x - u1, t.y - v1, t.x - u0, t.y - v0};
        break;
    default: // u down, v to the right
        b = {t.x + v0, t.y - u1, t.x + v1, t.y - u0};
        break;
    }
    return b;
}

std::string cadTitle(const std::string& pilar, int scale) {
    return "PILAR" + (pilar.empty() ? std::string() : " " + pilar) +
           " — SEÇÃO TRANSVERSAL — ESC. 1:" + std::to_string(scale);
}

namespace {
constexpr double kPi = 3.14159265358979323846;
// Sizes on paper, mm: the dimension lines' distance from the outline, the
// overrun of the extension lines past them and their gap from the outline,
// the half length of the 45° ticks, the gap of a text over its line, the
// distance of two baselines, the room between the figures, from the figures
// to the marks and from the marks to the tables, the padding of a cell.
constexpr double kDimOffset_mm = 7;
constexpr double kExtensionOverrun_mm = 1.5;
constexpr double kExtensionGap_mm = 1;
constexpr double kTick_mm = 1;
constexpr double kTextGap_mm = 0.8;
constexpr double kLineSpacing_mm = 4.5;
constexpr double kFigureGap_mm = 8;
constexpr double kMarkGap_mm = 10;
constexpr double kLeaderElbow_mm = 4;
constexpr double kLeaderEnd_mm = 1;
constexpr double kTableGap_mm = 12;
constexpr double kCellPadding_mm = 1.25;

int barsAlong(double count) {
    return std::clamp(count > 0 ? static_cast<int>(std::floor(count)) : 0, 0, kMaxBarsPerFace);
}

struct Point {
    double x, y;
};

Point polar(Point c, double r, double deg) {
    const double a = deg * kPi / 180;
    return {c.x + r * portableCos(a), c.y + r * portableSin(a)};
}

// A mark and the point of the drawing it names.
struct Mark {
    std::string text;
    Point target;
    double targetRadius = 0; // the leader stops on a bar's edge
};

class Builder {
  public:
    Builder(const DesignState& s, NumberStyle num, const CadSheetOptions& o)
        : s_(s), num_(num), options_(o) {
        const auto& d = s.det;
        b_ = s.in.Base;
        h_ = s.in.Height;
        dp_ = s.in.DPrime;
        phi_ = d.BarDiameter;
        phit_ = d.StirrupDiameter;
        nb_ = barsAlong(s.in.BarsOnBase);
        nh_ = barsAlong(s.in.BarsOnHeight);
        d_.scale = isCadScale(o.scale) ? o.scale : kDefaultCadScale;
        k_ = d_.modelPerPaperMm();
        th_ = d_.textHeight_cm();
        dimTh_ = kCadDimensionTextHeight_mm * k_;
    }

    CadDrawing build() {
        // The section, its stirrup, bars and ties; dimensions below and left.
        rect(CadLayer::Forma, 0, 0, b_, h_);
        stirrup({0, 0});
        bars();
        ties({0, 0});
        dimensionBelow(0, b_, 0, formatGeneral(b_, num_));
        dimensionLeft(0, h_, 0, formatGeneral(h_, num_));

        // The stirrup on its own under the section, past the section's base
        // dimension, with its ties and its outer dimensions.
        const double c = s_.det.EffectiveCover;
        const double top = -(kDimOffset_mm + kExtensionOverrun_mm + kFigureGap_mm) * k_;
        const Point fig{0, top - h_ + c};
        stirrup(fig);
        ties(fig);
        dimensionBelow(c, b_ - c, fig.y + c, formatGeneral(s_.det.StirrupWidth, num_));
        dimensionLeft(fig.y + c, fig.y + h_ - c, c, formatGeneral(s_.det.StirrupHeight, num_));

        marks(fig);
        const CadBox drawn = cadExtents(d_);
        text(CadLayer::Textos, drawn.x0, drawn.y0 - kLineSpacing_mm * k_ + kDescent * th_, th_, 0,
             CadAlign::Left, "Medidas em cm");
        if (options_.sheet) sheet(drawn);
        return std::move(d_);
    }

  private:
    // Section point (u from the left face, v from the top face) in CAD
    // coordinates, in the figure whose bottom-left corner is at o.
    Point at(double u, double v, Point o = {0, 0}) const { return {o.x + u, o.y + h_ - v}; }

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
    void text(CadLayer l, double x, double y, double height, double rotation, CadAlign a,
              const std::string& t) {
        d_.texts.push_back({l, x, y, height, rotation, a, t});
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
    void stirrup(Point o) {
        const double ri = phi_ / 2, ro = phi_ / 2 + phit_;
        const double a = dp_ - ri, cp = a - phit_;
        const Point tl = at(dp_, dp_, o), tr = at(b_ - dp_, dp_, o);
        const Point bl = at(dp_, h_ - dp_, o), br = at(b_ - dp_, h_ - dp_, o);
        bandFaces(at(dp_, a, o), at(b_ - dp_, a, o), at(dp_, cp, o), at(b_ - dp_, cp, o), false);
        bandFaces(at(dp_, h_ - a, o), at(b_ - dp_, h_ - a, o), at(dp_, h_ - cp, o),
                  at(b_ - dp_, h_ - cp, o), false);
        bandFaces(at(a, dp_, o), at(a, h_ - dp_, o), at(cp, dp_, o), at(cp, h_ - dp_, o), false);
        bandFaces(at(b_ - a, dp_, o), at(b_ - a, h_ - dp_, o), at(b_ - cp, dp_, o),
                  at(b_ - cp, h_ - dp_, o), false);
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
    void ties(Point o) {
        const auto& det = s_.det;
        const double rt = phi_ / 2 + phit_ / 2;
        const double tail = det.TieHookLength / 2;
        const double k = std::sqrt(0.5);
        for (int i = 1; i <= nb_; ++i) {
            if (det.ColumnTieFlag[i] != Flag::Yes || nh_ < 2) continue;
            const Point t = at(barCentreX_cm(s_, i), barCentreY_cm(s_, 1), o);
            const Point b = at(barCentreX_cm(s_, i), barCentreY_cm(s_, nh_), o);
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
            const Point l = at(barCentreX_cm(s_, 1), barCentreY_cm(s_, j), o);
            const Point r = at(barCentreX_cm(s_, nb_), barCentreY_cm(s_, j), o);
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
        const double t = kTick_mm * k_;
        line(CadLayer::Cotas, {p.x - t, p.y - t}, {p.x + t, p.y + t});
    }

    // A horizontal dimension of x1..x2 under the edge at height y, its
    // value over the dimension line.
    void dimensionBelow(double x1, double x2, double y, const std::string& value) {
        const double yd = y - kDimOffset_mm * k_;
        for (double x : {x1, x2}) {
            line(CadLayer::Cotas, {x, y - kExtensionGap_mm * k_},
                 {x, yd - kExtensionOverrun_mm * k_});
            tick({x, yd});
        }
        line(CadLayer::Cotas, {x1, yd}, {x2, yd});
        text(CadLayer::Cotas, (x1 + x2) / 2, yd + kTextGap_mm * k_ + kDescent * dimTh_, dimTh_, 0,
             CadAlign::Centre, value);
    }

    // A vertical dimension of y1..y2 left of the edge at x; the text reads
    // from below, as drawings are read from the right, over its line.
    void dimensionLeft(double y1, double y2, double x, const std::string& value) {
        const double xd = x - kDimOffset_mm * k_;
        for (double y : {y1, y2}) {
            line(CadLayer::Cotas, {x - kExtensionGap_mm * k_, y},
                 {xd - kExtensionOverrun_mm * k_, y});
            tick({xd, y});
        }
        line(CadLayer::Cotas, {xd, y1}, {xd, y2});
        text(CadLayer::Cotas, xd - kTextGap_mm * k_ - kDescent * dimTh_, (y1 + y2) / 2, dimTh_, 90,
             CadAlign::Centre, value);
    }

    // The marks in a column right of everything drawn, each at the height
    // of what it names when there is room, pushed down past the one above
    // when not, with a leader from the mark to the bar, the stirrup or the
    // tie. Kept in the order of their targets, the leaders do not cross.
    void marks(Point fig) {
        const std::vector<std::string> texts = cadMarks(s_, num_, options_.schedule);
        std::vector<Mark> m;
        for (size_t k = 0; k < texts.size(); ++k) m.push_back({texts[k], target(k, fig), 0});
        if (!m.empty() && nb_ >= 1) m[0].targetRadius = phi_ / 2;
        std::vector<size_t> order(m.size());
        for (size_t k = 0; k < order.size(); ++k) order[k] = k;
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return m[a].target.y > m[b].target.y; });
        // The middle of each mark's line, from the top down.
        std::vector<double> mid(m.size());
        double previous = std::numeric_limits<double>::infinity();
        for (size_t k : order)
            previous = mid[k] = std::min(m[k].target.y, previous - kLineSpacing_mm * k_);
        const double x = cadExtents(d_).x1 + kMarkGap_mm * k_;
        for (size_t k = 0; k < m.size(); ++k) {
            text(CadLayer::Textos, x, mid[k] - th_ / 2, th_, 0, CadAlign::Left, m[k].text);
            const Point elbow{x - kLeaderElbow_mm * k_, mid[k]};
            Point from = m[k].target;
            if (m[k].targetRadius > 0) {
                const double dx = elbow.x - from.x, dy = elbow.y - from.y;
                const double len = portableHypot(dx, dy);
                if (len > 0)
                    from = {from.x + m[k].targetRadius * dx / len,
                            from.y + m[k].targetRadius * dy / len};
            }
            line(CadLayer::Textos, from, elbow);
            line(CadLayer::Textos, elbow, {x - kLeaderEnd_mm * k_, mid[k]});
        }
    }

    // What the k-th mark of the schedule names: N1 the top bar of the right
    // face, N2 the right leg of the stirrup figure, the ties their first
    // tie there (across the width: the lowest tied layer; across the
    // height: the rightmost tied column, a third up).
    Point target(size_t k, Point fig) const {
        if (k == 0) return at(barCentreX_cm(s_, std::max(nb_, 1)), barCentreY_cm(s_, 1));
        const double c = s_.det.EffectiveCover;
        if (k == 1) return {fig.x + b_ - c, fig.y + h_ / 2};
        const bool acrossWidth = k == 2 && rowTied();
        const double rt = phi_ / 2 + phit_ / 2;
        if (acrossWidth) {
            for (int j = nh_; j >= 1; --j)
                if (s_.det.RowTieFlag[j] == Flag::Yes) {
                    const double u = nb_ >= 2
                                         ? (barCentreX_cm(s_, nb_ - 1) + barCentreX_cm(s_, nb_)) / 2
                                         : b_ / 2;
                    const Point p = at(u, barCentreY_cm(s_, j), fig);
                    return {p.x, p.y - rt};
                }
        }
        for (int i = nb_; i >= 1; --i)
            if (s_.det.ColumnTieFlag[i] == Flag::Yes) {
                const Point p = at(barCentreX_cm(s_, i), 0, fig);
                return {p.x + rt, fig.y + h_ / 3};
            }
        return {fig.x + b_ / 2, fig.y + h_ / 2};
    }

    bool rowTied() const {
        if (nb_ < 2) return false;
        for (int j = 1; j <= nh_; ++j)
            if (s_.det.RowTieFlag[j] == Flag::Yes) return true;
        return false;
    }

    // ---------------------------------------------------------------- sheet
    double width(const std::string& t) const { return cadGlyphCount(t) * th_; }

    // A header cell broken at its blanks into lines no wider than the
    // column needs for its values or the header's longest word.
    std::vector<std::string> headerLines(const std::string& header, double least) const {
        std::vector<std::string> words;
        for (size_t i = 0; i < header.size();) {
            const size_t j = std::min(header.find(' ', i), header.size());
            if (j > i) words.push_back(header.substr(i, j - i));
            i = j + 1;
        }
        double limit = least;
        for (const auto& w : words) limit = std::max(limit, width(w));
        std::vector<std::string> lines;
        for (const auto& w : words) {
            if (!lines.empty() && width(lines.back() + " " + w) <= limit)
                lines.back() += " " + w;
            else
                lines.push_back(w);
        }
        if (lines.empty()) lines.push_back("");
        return lines;
    }

    // A ruled table on TABELA with its caption over it, from (x, top)
    // down; the first column left-aligned, the others right-aligned.
    // Returns the bottom.
    double table(double x, double top, const std::string& caption,
                 const std::vector<std::string>& headers,
                 const std::vector<std::vector<std::string>>& rows) {
        const double pad = kCellPadding_mm * k_, rowHeight = th_ + 2 * pad + kDescent * th_;
        const double ls = kLineSpacing_mm * k_;
        text(CadLayer::Tabela, x, top - th_, th_, 0, CadAlign::Left, caption);
        double y = top - ls - pad;
        const size_t n = headers.size();
        // A row of a single cell is a warning spanning the table: it takes
        // no column's width and no column rule crosses it.
        auto spans = [n](const std::vector<std::string>& r) { return r.size() == 1 && n > 1; };
        std::vector<double> least(n, 0);
        double spanning = 0;
        for (const auto& r : rows) {
            if (spans(r)) {
                spanning = std::max(spanning, width(r[0]) + 2 * pad);
                continue;
            }
            for (size_t c = 0; c < n && c < r.size(); ++c)
                least[c] = std::max(least[c], width(r[c]));
        }
        std::vector<std::vector<std::string>> head;
        std::vector<double> edges{x};
        size_t headLines = 1;
        for (size_t c = 0; c < n; ++c) {
            head.push_back(headerLines(headers[c], least[c]));
            double w = least[c];
            for (const auto& l : head.back()) w = std::max(w, width(l));
            edges.push_back(edges.back() + w + 2 * pad);
            headLines = std::max(headLines, head.back().size());
        }
        if (edges.back() - x < spanning) edges.back() = x + spanning;
        const double right = edges.back();
        const double headHeight = headLines * ls + 2 * pad - (ls - th_ - kDescent * th_);
        line(CadLayer::Tabela, {x, y}, {right, y});
        for (size_t c = 0; c < n; ++c)
            for (size_t l = 0; l < head[c].size(); ++l)
                text(CadLayer::Tabela, (edges[c] + edges[c + 1]) / 2, y - pad - th_ - l * ls, th_,
                     0, CadAlign::Centre, head[c][l]);
        double bottom = y - headHeight;
        line(CadLayer::Tabela, {x, bottom}, {right, bottom});
        // The inner rules run down to the next spanning row, the outer ones
        // the whole height.
        double ruleTop = y;
        auto innerRules = [&](double to) {
            for (size_t c = 1; c < n; ++c)
                line(CadLayer::Tabela, {edges[c], ruleTop}, {edges[c], to});
        };
        for (const auto& r : rows) {
            const double base = bottom - pad - th_;
            if (spans(r)) {
                innerRules(bottom);
                text(CadLayer::Tabela, x + pad, base, th_, 0, CadAlign::Left, r[0]);
                bottom -= rowHeight;
                ruleTop = bottom;
                line(CadLayer::Tabela, {x, bottom}, {right, bottom});
                continue;
            }
            for (size_t c = 0; c < n && c < r.size(); ++c) {
                if (r[c].empty()) continue;
                if (c == 0)
                    text(CadLayer::Tabela, edges[c] + pad, base, th_, 0, CadAlign::Left, r[c]);
                else
                    text(CadLayer::Tabela, edges[c + 1] - pad, base, th_, 0, CadAlign::Right, r[c]);
            }
            bottom -= rowHeight;
            line(CadLayer::Tabela, {x, bottom}, {right, bottom});
        }
        if (ruleTop > bottom) innerRules(bottom);
        for (double e : {edges.front(), edges.back()}) line(CadLayer::Tabela, {e, y}, {e, bottom});
        return bottom;
    }

    // The title over everything, the bar list and the steel summary right
    // of the marks, from the top of the section down.
    void sheet(const CadBox& drawn) {
        const double ls = kLineSpacing_mm * k_;
        const BarSchedule b = barSchedule(s_, options_.schedule);
        const double x = cadExtents(d_).x1 + kTableGap_mm * k_;
        double y = std::max(drawn.y1, h_);
        y = table(x, y, "LISTA DE FERROS", scheduleHeaders(b.options), scheduleRowTexts(b, num_));
        y = table(x, y - ls, "RESUMO DO AÇO", scheduleSummaryHeaders(b.options),
                  scheduleSummaryTexts(b, num_));
        text(CadLayer::Tabela, x, y - ls, th_, 0, CadAlign::Left,
             "Concreto: " + formatFixed(b.concreteVolume_m3, 3, num_) +
                 " m³ — taxa de aço: " + formatFixed(b.steelRate_kgm3, 1, num_) + " kg/m³");
        const CadBox all = cadExtents(d_);
        text(CadLayer::Textos, all.x0, all.y1 + ls, th_, 0, CadAlign::Left,
             cadTitle(options_.pilar, d_.scale));
    }

    const DesignState& s_;
    NumberStyle num_;
    CadSheetOptions options_;
    double b_ = 0, h_ = 0, dp_ = 0, phi_ = 0, phit_ = 0;
    double k_ = 1, th_ = 0, dimTh_ = 0;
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

std::vector<std::string> cadMarks(const DesignState& s, NumberStyle num,
                                  const ScheduleOptions& schedule) {
    std::vector<std::string> marks;
    const BarSchedule b = barSchedule(s, schedule);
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

CadDrawing columnCadDrawing(const DesignState& s, NumberStyle num, const CadSheetOptions& options) {
    return Builder(s, num, options).build();
}

CadBox cadExtents(const CadDrawing& d) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    CadBox e{inf, inf, -inf, -inf};
    auto add = [&](double x, double y) {
        e.x0 = std::min(e.x0, x);
        e.y0 = std::min(e.y0, y);
        e.x1 = std::max(e.x1, x);
        e.y1 = std::max(e.y1, y);
    };
    for (const auto& l : d.lines) {
        add(l.x1, l.y1);
        add(l.x2, l.y2);
    }
    for (const auto& c : d.circles) {
        add(c.cx - c.r, c.cy - c.r);
        add(c.cx + c.r, c.cy + c.r);
    }
    for (const auto& a : d.arcs) {
        add(a.cx - a.r, a.cy - a.r);
        add(a.cx + a.r, a.cy + a.r);
    }
    for (const auto& t : d.texts) {
        const CadBox b = cadTextBox(t);
        add(b.x0, b.y0);
        add(b.x1, b.y1);
    }
    if (!(e.x0 <= e.x1)) e = CadBox{};
    return e;
}

void addCadNote(CadDrawing& d, const std::string& text) {
    const CadBox e = cadExtents(d);
    const double h = d.textHeight_cm();
    d.texts.push_back({CadLayer::Textos, e.x0,
                       e.y0 - kLineSpacing_mm * d.modelPerPaperMm() + kDescent * h, h, 0,
                       CadAlign::Left, text});
}
