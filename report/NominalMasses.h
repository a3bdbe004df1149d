#pragma once
// Masses per metre by which steel is ordered and delivered: the nominal
// masses of NBR 7480 (Tabela B.1 / B.2 of the bars and wires), not the rounded
// catalogue the calculation weighs with ("Aço (Kg)": 1,00 kg/m for 12,5 mm).

// The nominal mass of a bar of this diameter, kg/m. The 22,5 mm bar of the
// program's catalogue is no NBR 7480 diameter: it and any other diameter
// off the table take the mass of the nominal section, π·φ²/4 × 7 850 kg/m³.
double nominalMassPerMetre_kgm(double diameter_mm);

// Whether the diameter is one of NBR 7480 (5 to 40 mm of the catalogue
// except 22,5 mm).
bool isNbr7480Diameter(double diameter_mm);

// Density of steel behind the nominal masses, kg/m³.
inline constexpr double kSteelDensity_kgm3 = 7850;
