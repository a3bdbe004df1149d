/*
 * Copies the constant table into the detailing state, from which the bar search and the bar in use
 * read their values. Loading must therefore come before either of them.
 */
#include "detailing/Catalogue.h"

#include <algorithm>

namespace {
// Nominal table values (not derived from the diameter): cm, cm², kg/m.
struct Bar {
    double diameter_cm, area_cm2, mass_kgm;
};
// Row 0 is a filler: it lets the indices start at 1 and leaves 0 free to mean that no bar was
// found.
constexpr Bar kCatalogue[12] = {
    {0, 0, 0},       {0.5, 0.2, 0.16},  {0.63, 0.315, 0.25}, {0.8, 0.5, 0.4},
    {1, 0.8, 0.63},  {1.25, 1.25, 1.0}, {1.6, 2, 1.6},       {2, 3.15, 2.5},
    {2.25, 4, 3.15}, {2.5, 5, 4.0},     {3.2, 8, 6.3},       {4, 12.5, 10.0},
};
} // namespace

void loadBarCatalogue(DetailingState& d) {
    for (int i = 1; i <= kLastBarIndex; ++i) {
        d.CatalogDiameter[i] = kCatalogue[i].diameter_cm;
        d.CatalogArea[i] = kCatalogue[i].area_cm2;
        d.CatalogMass[i] = kCatalogue[i].mass_kgm;
    }
}

int largestBarIndex(const DetailingState& d) {
    return std::clamp(d.MaxBarIndex, kFirstBarIndex, kLastBarIndex);
}

int largestStirrupIndex(const DetailingState& d) {
    return std::clamp(static_cast<int>(d.MaxStirrupIndex), 1, kLastStirrupIndex);
}

int thinnestBarFor(const DetailingState& d, double asPerBar_cm2) {
    const int last = largestBarIndex(d);
    // Areas grow with the index, so the first hit is the thinnest: 3 cm² per bar skips 2 and takes
    // 3.15, index 7, if the user's largest bar allows it.
    for (int i = kFirstBarIndex; i <= last; ++i)
        if (d.CatalogArea[i] >= asPerBar_cm2) return i;
    return 0;
}

void useBar(DesignState& s, int i) {
    auto& d = s.det;
    d.BarArea = d.CatalogArea[i];
    s.res.AsEffective = s.lay.TotalBars * d.CatalogArea[i];
    d.BarDiameter = d.CatalogDiameter[i];
    d.BarMass = d.CatalogMass[i];
}
