/*
 * Stops a run whose numbers overflowed to infinity or became NaN, with a message pointing to the
 * input to change. The results are tested in groups and the first group that fails ends the test,
 * so one call reports at most one message. The sketch is tested apart, and is also emptied when it
 * fails.
 */
#include "run/FiniteResults.h"

#include "model/Quantities.h"
#include "run/Messages.h"

#include <cmath>
#include <initializer_list>

namespace {
// An infinity of either sign and a NaN both fail; an empty list passes.
bool allFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}
} // namespace

bool resultsAreFinite(RunContext& r) {
    const auto& d = r.s.det;
    const auto& res = r.s.res;
    // The covers and d' follow from the nominal cover, which a huge coarse
    // aggregate drives through its fix.
    if (!allFinite(
            {d.NominalCover, d.EffectiveCover, r.s.in.DPrime, d.StirrupWidth, d.StirrupHeight})) {
        reportMessage(r,
                      "A dimensão máxima do agregado graúdo em \"Outros valores\" é grande "
                      "demais: o cobrimento calculado não é um número finito.",
                      "");
        return false;
    }
    // Lengths, counts, the weight and the bar schedule's concrete volume and
    // steel rate grow with the column length.
    const auto& in = r.s.in;
    const double volume_m3 = concreteVolume_m3(in.Base, in.Height, in.Length);
    if (!allFinite({d.SteelWeight, d.StirrupLength, double(d.StirrupCount), d.ColumnTieLength,
                    d.RowTieLength})) {
        reportMessage(r,
                      "O comprimento do pilar é grande demais: o peso do aço calculado não é um "
                      "número finito.",
                      "");
        return false;
    }
    // The weight has already passed above, so a failure here comes from the volume or the rate,
    // which is why the message can name the concrete volume.
    if (!allFinite({volume_m3, steelRate_kgm3(d.SteelWeight, volume_m3)})) {
        reportMessage(r,
                      "O comprimento do pilar é grande demais: o volume de concreto calculado "
                      "não é um número finito.",
                      "");
        return false;
    }
    // Tested last, once cover and length are ruled out as the cause, so the message can point to
    // dimensions and forces.
    if (!allFinite({d.AsMin, d.AsMax, d.AsMinPerBar, d.BarArea, res.AsTheoretical, res.AsEffective,
                    res.AsPerBar})) {
        reportMessage(r,
                      "Os valores dados levam a áreas de aço que não são números finitos; "
                      "verifique as dimensões e os esforços.",
                      "");
        return false;
    }
    return true;
}

bool sketchIsFinite(RunContext& r) {
    auto& sk = r.s.drw.sketch;
    // A scale that is not finite fails the sketch even when it has no lines, circles or labels.
    bool finite = std::isfinite(r.s.drw.DrawScale);
    for (const auto& l : sk.lines) finite = finite && allFinite({l.x1, l.y1, l.x2, l.y2});
    for (const auto& c : sk.circles) finite = finite && allFinite({c.cx, c.cy, c.r});
    for (const auto& l : sk.labels) finite = finite && allFinite({l.left, l.top});
    if (finite) return true;
    // Emptied before the message is shown, so no coordinate out of range is left to draw; labels
    // are hidden, not removed.
    sk.clearGraphics();
    for (auto& l : sk.labels) l.visible = false;
    sk.scaleText.clear();
    reportMessage(r,
                  "A escala do desenho é grande demais: o desenho sairia da faixa dos números "
                  "finitos. Use uma escala menor ou marque \"Automático\".",
                  "");
    return false;
}
