#pragma once
#include <array>

// Bar catalogue and the results of the detailing rules.
struct DetailingState {
    std::array<double, 12> CatalogDiameter{}; // cm, index 1..11
    std::array<double, 12> CatalogArea{};     // cm²
    std::array<double, 12> CatalogMass{};     // kg/m
    double MaxBarIndex = 0;
    float MaxStirrupIndex = 0;
    double BarDiameter = 0;
    double BarArea = 0;
    double BarMass = 0;
    double AsMin = 0;
    double AsMax = 0;
    double AsMinPerBar = 0;
    double NominalCover = 0;
    double EffectiveCover = 0;
    double StirrupDiameter = 0;
    double StirrupMass = 0;
    double StirrupSpacing = 0;
    double SteelWeight = 0;
};
