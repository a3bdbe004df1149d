#pragma once
// Bar catalogue and the results of the detailing rules. Lengths and
// diameters in cm, areas in cm², masses per length in kg/m, weights in kg.
#include "model/Flags.h"
#include "model/Vocabulary.h"
#include <array>
#include <cstdint>
#include <string>

// Largest number of bars on one face; the tie marks are indexed 1..500.

// Tie marks per bar position 1..n of a face (index 0 unused).
using TieFlags = std::array<Flag, kMaxBarsPerFace + 1>;

struct DetailingState {
    // Catalogue, index 1..11 (index 0 unused): 1..4 stirrups, 4..11 bars.
    std::array<double, 12> CatalogDiameter{};
    std::array<double, 12> CatalogArea{};
    std::array<double, 12> CatalogMass{};
    int MaxBarIndex = 0;       // 4..11, largest longitudinal bar allowed
    float MaxStirrupIndex = 0; // 1..4, largest stirrup allowed

    // Longitudinal bars and the section rules.
    double SmallerDimension = 0;
    double BarDiameter = 0;
    double BarArea = 0; // 0 when no catalogue bar is thick enough
    double BarMass = 0;
    double AsMin = 0;
    double AsMax = 0;
    double AsMinPerBar = 0;

    // Bar spacing.
    double AxisSpacingBase = 0;
    double AxisSpacingHeight = 0;
    double FreeSpacingBase = 0;
    double FreeSpacingHeight = 0;
    double MinFreeSpacing = 0;
    double MaxAxisSpacing = 0;

    // Cover and stirrup outline.
    double CoverTolerance = 0;
    double NominalCover = 0;
    double EffectiveCover = 0;
    double StirrupWidth = 0;  // outer dimension along the base
    double StirrupHeight = 0; // outer dimension along the height
    double StirrupHookLength = 0;
    double TieHookLength = 0;
    double StirrupLength = 0;
    double StirrupCount = 0;

    // Stirrups.
    double MinStirrupDiameter = 0;
    int16_t StirrupIndex = 0; // thinnest catalogue stirrup the bar allows
    double StirrupDiameter = 0;
    double StirrupMass = 0;
    double StirrupSpacing = 0;
    std::array<double, 4> SameSteelSpacing{}; // index 1..3
    double PresetStirrupDiameter = 0;
    double PresetStirrupMass = 0;
    int16_t PresetStirrupIndex = 0;
    double ChosenStirrupDiameter = 0;
    double ChosenStirrupMass = 0;
    double ChosenStirrupSpacing = 0;
    // Catalogue index answered in "Escolha dos estribos" during this run, 0
    // when the dialog was not answered; a repeated pass reuses it.
    int16_t ChosenStirrupIndex = 0;
    std::array<double, 5> SteelPerLength{}; // index 1..4
    double MinSteelPerLength = 0;

    // Supplementary ties ("s" = tied) per bar position 1..n, and the weight.
    TieFlags ColumnTieFlag{};
    TieFlags RowTieFlag{};
    int16_t MiddleColumn = 0;
    int16_t MiddleRow = 0;
    double ColumnTieCount = 0;
    float RowTieCount = 0;
    double ColumnTieLength = 0;
    double RowTieLength = 0;
    double StirrupSetLength = 0;
    double SteelWeight = 0;
};
