#include "report/NominalMasses.h"

#include <cmath>
#include <numbers>

namespace {
struct NominalBar {
    double diameter_mm;
    double mass_kgm;
};

// NBR 7480: the diameters of the program's catalogue that the standard has.
constexpr NominalBar kNbr7480[] = {
    {5, 0.154},  {6.3, 0.245}, {8, 0.395},  {10, 0.617}, {12.5, 0.963},
    {16, 1.578}, {20, 2.466},  {25, 3.853}, {32, 6.313}, {40, 9.865},
};

// The catalogue's diameters are exact to 0,1 mm.
const NominalBar* find(double diameter_mm) {
    for (const NominalBar& b : kNbr7480)
        if (std::abs(b.diameter_mm - diameter_mm) < 1e-6) return &b;
    return nullptr;
}
} // namespace

double nominalMassPerMetre_kgm(double diameter_mm) {
    if (const NominalBar* b = find(diameter_mm)) return b->mass_kgm;
    const double area_m2 = std::numbers::pi * diameter_mm * diameter_mm / 4 * 1e-6;
    return area_m2 * kSteelDensity_kgm3;
}

bool isNbr7480Diameter(double diameter_mm) {
    return find(diameter_mm) != nullptr;
}
