#include "detailing/BarSpacing.h"

#include <algorithm>

double axisSpacing(double faceLength_cm, double dPrime_cm, double bars) {
    return (faceLength_cm - 2 * dPrime_cm) / std::max(bars - 1, 1.0);
}

namespace {
const std::string kSpacingItem = "Item 18.4.2.2 do Projeto de revisão da NB1 / 2001";

std::string r1(const RunContext& r, double x) {
    return num(r, roundK(x, 1));
}
std::string r2(const RunContext& r, double x) {
    return num(r, roundK(x, 2));
}
} // namespace

void checkBarSpacing(RunContext& r, Reporting how) {
    auto& d = r.s.det;
    const auto& in = r.s.in;
    d.AxisSpacingBase = axisSpacing(in.Base, in.DPrime, in.BarsOnBase);
    d.AxisSpacingHeight = axisSpacing(in.Height, in.DPrime, in.BarsOnHeight);
    d.FreeSpacingBase = d.AxisSpacingBase - d.BarDiameter;
    d.FreeSpacingHeight = d.AxisSpacingHeight - d.BarDiameter;
    r.s.run.ErrorMessage.clear();

    // Clear gap: four bar diameters, or 2.4 aggregates outside splices.
    const double aggregateGap_cm = 2 * (1.2 * in.MaxAggregate);
    const bool aggregateGoverns = 4 * d.BarDiameter < aggregateGap_cm;
    if (aggregateGoverns) {
        d.MinFreeSpacing = aggregateGap_cm;
        d.SpacingLimitText = " 2,4 vezes o diâmetro máximo do agragado, fora das emendas";
    } else {
        d.MinFreeSpacing = 4 * d.BarDiameter;
        d.SpacingLimitText = " 4 vezes o diâmetro da barra longitudinal";
    }
    auto clear = [&](const char* bars, double gap) {
        // Exactly at the limit passes: compared at four decimals, as the
        // cover checks are, so no binary artefact reports a sound column.
        if (!(roundK(gap, 4) < roundK(d.MinFreeSpacing, 4))) return;
        reportBroken(r, how, kSpacingItem, [&] {
            return std::string("Espaçamento livre entre barras ") + bars + " = " + r1(r, gap) +
                   "cm menor que " + d.SpacingLimitText + " = " + r2(r, d.MinFreeSpacing) + "cm";
        });
    };
    clear("horizontais", d.FreeSpacingBase);
    clear("verticais", d.FreeSpacingHeight);
    const LimitWording clearWording =
        aggregateGoverns ? LimitWording::AggregateGap : LimitWording::Plain;
    auto recordClear = [&](Rule rule, double gap) {
        r.s.verdicts.record(rule, !(roundK(gap, 4) < roundK(d.MinFreeSpacing, 4)), gap,
                            d.MinFreeSpacing, {}, clearWording);
    };
    recordClear(Rule::ClearSpacingBase, d.FreeSpacingBase);
    recordClear(Rule::ClearSpacingHeight, d.FreeSpacingHeight);

    // Axis spacing: twice the smaller side, at most 40 cm.
    const bool sideGoverns = 2 * d.SmallerDimension < 40;
    if (sideGoverns) {
        d.MaxAxisSpacing = 2 * d.SmallerDimension;
        d.SpacingLimitText = " 2 vezes a menor dimensão do trecho considerado";
    } else {
        d.MaxAxisSpacing = 40;
        d.SpacingLimitText = "máximo permitido";
    }
    auto axis = [&](const char* bars, double spacing) {
        if (!(roundK(spacing, 4) > roundK(d.MaxAxisSpacing, 4))) return;
        reportBroken(r, how, kSpacingItem, [&] {
            return std::string("Espaçamento entre eixos das barras ") + bars + " = " +
                   r1(r, spacing) + "cm maior que " + d.SpacingLimitText + " = " +
                   r2(r, d.MaxAxisSpacing) + "cm";
        });
    };
    axis("horizontais", d.AxisSpacingBase);
    axis("verticais", d.AxisSpacingHeight);
    const LimitWording axisWording =
        sideGoverns ? LimitWording::TwiceSmallerSide : LimitWording::Plain;
    auto recordAxis = [&](Rule rule, double spacing) {
        r.s.verdicts.record(rule, !(roundK(spacing, 4) > roundK(d.MaxAxisSpacing, 4)), spacing,
                            d.MaxAxisSpacing, {}, axisWording);
    };
    recordAxis(Rule::AxisSpacingBase, d.AxisSpacingBase);
    recordAxis(Rule::AxisSpacingHeight, d.AxisSpacingHeight);

    r.s.run.ErrorMessage.clear();
    r.s.run.ErrorItem.clear();
    d.SpacingLimitText.clear();
}

void checkBarSpacing(RunContext& r) {
    checkBarSpacing(r, Reporting::Dialog);
}
