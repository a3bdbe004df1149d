#pragma once
// The one design state of a column: inputs, derived values, bar layers,
// analysis, results, detailing, drawing and search fields. Units: cm, kgf,
// kgf·cm, kgf/cm², strains in per mille (compression positive), cm², kg.
// Every procedure reads and writes these fields; the main window owns one
// instance for the life of the program and each search worker copies it.
#include "model/Flags.h"
#include "model/fields/AnalysisState.h"
#include "model/fields/CheckState.h"
#include "model/fields/DetailingState.h"
#include "model/fields/DrawingState.h"
#include "model/fields/SearchState.h"
#include "model/fields/SecondOrderState.h"
#include "model/fields/VerdictState.h"

#include "model/Vocabulary.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The solicitation zone of the section: E, C and A by the zone method, O for
// a moment too small to need more than the concrete (no steel); the values
// are the zone codes of the reports.
enum class ZoneKind : std::int16_t { Unset = 0, E = 1, C = 2, A = 3, O = 4 };

// How the stirrup is chosen ("Estribos"): the preset one, the one of least
// steel, the one the engineer picks in "Escolha dos estribos", or, with no
// option selected, the normative stirrup.
enum class StirrupMode : std::uint8_t { Normative, Preset, LeastSteel, Manual };

// Stirrup hooks: 45° (or semicircular) or 90°; Unset keeps the allowance of
// the previous run.
enum class HookKind : std::uint8_t { Unset, At45, At90 };

// The engineer's choices that the rules need, read from the window with the
// other inputs; the rules read these, never a control.
struct Choices {
    const SteelClass* Steel = nullptr;       // nullptr: a text outside the list
    const ExposureClass* Exposure = nullptr; // nullptr: a text outside the list
    double ExecutionTolerance = 0.5;         // Δc, cm: 1 for "dc = 10mm", else 0.5
    HookKind Hooks = HookKind::Unset;
    StirrupMode Stirrups = StirrupMode::Normative;
    int PresetStirrupIndex = 0;   // catalogue 1..4 of the preset label, 0 outside the list
    bool SameSteel = false;       // "Mesmo tipo de aço": thinner stirrups spaced closer
    bool AutomaticDPrime = false; // d' follows the cover and the fixes change it
    bool AutomaticScale = false;  // the drawing scale fits the frame
    // The minimum first-order moment of item 11.3.3.4.3 in both directions.
    bool MinimumMoment = true;
};

// A load combination of "Combinações de cálculo" after the first, as the run
// reads it: kgf and kgf·cm by the units of the Nd and Md boxes, before γn.
struct LoadCombination {
    std::string Name; // as shown: its own, or "C" and its number
    double Nd = 0;    // compression positive
    double Mh = 0;    // in the direction of the height (the window's Md)
    double Mb = 0;    // in the direction of the Base
};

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
    // The unit boxes of Nd and Md as the inputs were read, for the texts of
    // the run: their names as shown and their factors into kgf and kgf·cm.
    std::string ForceUnit, MomentUnit;
    double ForceUnitFactor = 0, MomentUnitFactor = 0;
    Choices choices;
    SecondOrderInputs SecondOrder;
    // Row 1 of the combinations is Nd and Md above with these; the rows
    // after it follow.
    std::string FirstCombinationName = "C1";
    double MdBase = 0; // kgf·cm, in the direction of the Base
    std::vector<LoadCombination> MoreCombinations;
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
    // The bending plane's design moment the reduced moment is formed from:
    // γn·Md, or the minimum moment where it governs (kgf·cm, signed).
    double DesignMd = 0;
};

// Layers are numbered 1..BarsOnHeight; index 0 is unused so that the arrays
// read as the engineering text does.
struct Layers {
    int16_t TotalBars = 0;
    std::array<double, kMaxBarsPerFace + 1> LayerBarCount{};
    std::array<double, kMaxBarsPerFace + 1> LayerDepth{};
    std::array<double, kMaxBarsPerFace + 1> LayerDepthRatio{};
};

struct Results {
    std::string Zone;
    ZoneKind ZoneCode = ZoneKind::Unset;
    double Rho = 0;
    double AsCalc = 0;
    double AsTheoretical = 0; // the zone method's area
    // The least area, on the bars of the arrangement, that holds every design
    // point: the zone method's area when it does. Shown as "Teórica".
    double AsRequired = 0;
    double AsPerBarCalc = 0;
    double AsPerBar = 0;
    double AsEffective = 0;
};

struct RunControl {
    Flag ErrorFlag = Flag::Unset;
    Flag InputErrorFlag = Flag::Unset;
    bool SearchMode = false; // a candidate of the search: no dialog, nothing shown
    int passes = 0;          // passes of the last run, for reports
    // Runs in normal mode so far: results shown after the last one belong to
    // the inputs it read, so the window can tell them from results made
    // stale by a later edit.
    unsigned long normalRuns = 0;
    // A run in normal mode went through to the drawing and the result boxes:
    // the arrangement shown can be scheduled, exported and reported. Cleared
    // with the result boxes.
    bool ArrangementShown = false;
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
    SecondOrderState secondOrder;
    CheckState check;
    VerdictState verdict;
    std::string InputFileName;
    double DPrimeEstimate = 0;
};
