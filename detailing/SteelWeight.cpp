#include "detailing/SteelWeight.h"

#include "detailing/Ties.h"

#include "model/Flags.h"
#include "model/Numbers.h"

// Weight in kg from lengths in cm and masses in kg/m. A tie crosses the
// stirrup, takes its hooks and the bar diameter rounded to whole cm.
void steelWeight(DesignState& s) {
    auto& d = s.det;
    const auto& in = s.in;
    d.SteelWeight = s.lay.TotalBars * d.BarMass * in.Length / 100;
    auto tiedLength = [&](const TieFlags& flags, double bars, double across_cm) {
        const int n = barsOnFace(bars);
        double sum = 0;
        for (int i = 1; i <= n; ++i)
            if (flags[i] == Flag::Yes)
                sum += across_cm + d.TieHookLength + Int(d.BarDiameter + 0.5);
        return sum;
    };
    d.ColumnTieLength = tiedLength(d.ColumnTieFlag, in.BarsOnBase, d.StirrupHeight);
    d.RowTieLength = tiedLength(d.RowTieFlag, in.BarsOnHeight, d.StirrupWidth);
    d.StirrupSetLength = d.StirrupLength + d.RowTieLength + d.ColumnTieLength;
    d.SteelWeight += d.StirrupCount * d.StirrupSetLength / 100 * d.StirrupMass;
}
