#pragma once
// The one design state of a column: inputs, derived values, bar layers,
// analysis, results, detailing, drawing and search fields. Units: cm, kgf,
// kgf·cm, kgf/cm², strains in per mille (compression positive), cm², kg.
// Every procedure reads and writes these fields; the main window owns one
// instance for the life of the program and each search worker copies it.
#include "state/Flags.h"
#include "state/fields/AnalysisState.h"
#include "state/fields/DetailingState.h"
#include "state/fields/DrawingState.h"
#include "state/fields/SearchState.h"

#include <array>
#include <cstdint>
#include <string>

constexpr int kMaxLayers = 500;

struct Inputs {
    double Base = 0;   // section width b, cm
    double Height = 0; // section height h (bending direction), cm
    double Length = 0; // column length, cm
    double BarsOnBase = 0;
    int16_t BarsOnHeight = 0; // = number of layers
    double DPrime = 0;        // face to centre of the nearest layer, cm
    double Nd = 0;            // kgf, compression positive
    double Md = 0;            // kgf·cm
    double Fck = 0;           // kgf/cm²
    double Es = 0;            // kgf/cm²
    double GammaC = 0;
    double GammaS = 0;
    double MaxAggregate = 0; // cm
    double Precision = 0;
    int16_t MaxBarsOnBase = 0;
    double MaxBarsOnHeight = 0;
    std::string UnitName;
    double UnitFactor = 0;
};

struct Derived {
    double Fcd = 0;
    double SigmaCd = 0;
    double Ac = 0;
    double HalfConst = 0;
    int16_t Fyk = 0;
    double Fyd = 0;
    double EpsYd = 0;
    double SigmaS2 = 0;
    double DPrimeRatio = 0;
    double GammaN = 0;
    double Nu = 0;
    double Mu = 0;
};

// Layers are numbered 1..BarsOnHeight; index 0 is unused so that the arrays
// read as the engineering text does.
struct Layers {
    int16_t TotalBars = 0;
    std::array<double, kMaxLayers + 1> LayerBarCount{};
    std::array<double, kMaxLayers + 1> LayerDepth{};
    std::array<double, kMaxLayers + 1> LayerDepthRatio{};
    std::array<double, kMaxLayers + 2> StrainArg{};
    std::array<double, kMaxLayers + 2> StressRes{};
};

struct Results {
    std::string Zone;
    int16_t ZoneCode = 0;
    double Rho = 0;
    double AsCalc = 0;
    double AsTheoretical = 0;
    double AsPerBarCalc = 0;
    double AsPerBar = 0;
    double AsEffective = 0;
};

struct RunControl {
    Flag ErrorFlag = Flag::Unset;
    std::string ErrorMessage;
    std::string ErrorItem;
    Flag InputErrorFlag = Flag::Unset;
    Flag RerunFlag = Flag::Unset;
    int passes = 0; // passes of the last run, for reports
};

struct DesignState {
    Inputs in;
    Derived der;
    Layers lay;
    AnalysisState an;
    AnalysisOutcome anOutcome;
    Results res;
    RunControl run;
    DetailingState det;
    DrawingState drw;
    SearchState srch;
    std::string InputFileName;
    double DPrimeEstimate = 0;
};
