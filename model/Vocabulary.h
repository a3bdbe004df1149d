#pragma once
// The lists the engineer chooses from and the sizes that bound them, each
// written once: the window's combo boxes, "Outros valores", the input checks,
// the input file and the rules all read them.
#include <array>
#include <cstdint>
#include <string>

// Bars on one face, which is also the number of layers: the layer, tie and
// bar-grid arrays hold this many (index 0 unused).
inline constexpr int kMaxBarsPerFace = 500;

// Bar catalogue: eleven nominal diameters, 1..4 for stirrups and 4..11 for
// longitudinal bars (the 10 mm bar serves as both).
inline constexpr int kFirstBarIndex = 4;
inline constexpr int kLastBarIndex = 11;
inline constexpr int kLastStirrupIndex = 4;

// A: hot-rolled steel with a yield plateau at fyd; B: cold-worked steel,
// linear to 0.7 fyd, then curved up to fyd at fyd/Es + 2 per mille.
enum class SteelLaw : std::uint8_t { A, B };

struct SteelClass {
    const char* label;
    std::int16_t fyk_kgfcm2;
    SteelLaw law;
    // Largest stirrup spacing in bar diameters, against the buckling of
    // slender bars: 24 for mild steel, 12 for CA-50 and CA-60 (18.4.3 names
    // CA-25 and CA-50; the stricter limit protects the stronger bar too); 0:
    // no such limit.
    double stirrupSpacingInBars;
};

inline constexpr std::array<SteelClass, 6> kSteelClasses{{
    {"Aço CA-25A", 2500, SteelLaw::A, 24},
    {"Aço CA-50A", 5000, SteelLaw::A, 12},
    {"Aço CA-60A", 6000, SteelLaw::A, 12},
    {"Aço CA-25B", 2500, SteelLaw::B, 24},
    {"Aço CA-50B", 5000, SteelLaw::B, 12},
    {"Aço CA-60B", 6000, SteelLaw::B, 12},
}};

// nullptr for a text outside the list.
const SteelClass* findSteelClass(const std::string& label);

// Classes of environmental aggressiveness and their minimum cover, cm.
struct ExposureClass {
    const char* label;
    double minCover_cm;
};

inline constexpr std::array<ExposureClass, 4> kExposureClasses{{
    {"I", 1.5},
    {"II", 2},
    {"III", 3},
    {"IV", 4},
}};

const ExposureClass* findExposureClass(const std::string& label);

// Units of the force, moment and stress boxes with their factor into kgf,
// kgf·cm and kgf/cm² (1 kgf = 10 N exactly), in the order of the lists.
struct Unit {
    const char* name;
    double factor;
};

inline constexpr std::array<Unit, 4> kForceUnits{{
    {"Kgf", 1},
    {"Tf", 1000},
    {"N", 0.1},
    {"KN", 100},
}};

inline constexpr std::array<Unit, 12> kMomentUnits{{
    {"Kgf.mm", 0.1},
    {"Kgf.cm", 1},
    {"Kgf.m", 100},
    {"Tf.mm", 100},
    {"Tf.cm", 1000},
    {"Tf.m", 100000},
    {"N.mm", 0.01},
    {"N.cm", 0.1},
    {"N.m", 10},
    {"KN.mm", 10},
    {"KN.cm", 100},
    {"KN.m", 10000},
}};

inline constexpr std::array<Unit, 13> kStressUnits{{
    {"MPa", 10},
    {"Kgf/mm2", 100},
    {"Kgf/cm2", 1},
    {"Kgf/m2", 0.0001},
    {"Tf/mm2", 100000},
    {"Tf/cm2", 1000},
    {"Tf/m2", 0.1},
    {"N/mm2", 10},
    {"N/cm2", 0.1},
    {"N/m2", 0.00001},
    {"KN/mm2", 10000},
    {"KN/cm2", 100},
    {"KN/m2", 0.01},
}};

// Factor of a unit name of any of the three lists, or 0 when it is none.
double unitFactor(const std::string& name);

// Whether the name is one of the force, moment or stress list.
bool isForceUnit(const std::string& name);
bool isMomentUnit(const std::string& name);
bool isStressUnit(const std::string& name);

// Stirrups 1..4 of the catalogue as the stirrup lists name them ("Pré-def."
// and the largest stirrup of "Outros valores").
inline constexpr std::array<const char*, 4> kStirrupLabels{"5 mm", "6.3 mm (1/4'')",
                                                           "8 mm (5/16'')", "10 mm (3/8'')"};

// Largest longitudinal bar of "Outros valores": catalogue bars 4..11.
inline constexpr std::array<const char*, 8> kLargestBarLabels{
    "10 mm (3/8'')",   "12.5 mm (1/2'')", "16 mm (5/8'')",   "20 mm (3/4'')",
    "22.5 mm (7/8'')", "25 mm (1'')",     "32 mm (1 1/4'')", "40 mm"};

// The d' estimate names the same stirrups and bars with a decimal comma.
inline constexpr std::array<const char*, 4> kDPrimeStirrupLabels{"5 mm", "6,3 mm (1/4'')",
                                                                 "8 mm (5/16'')", "10 mm (3/8'')"};
inline constexpr std::array<const char*, 8> kDPrimeBarLabels{
    "10 mm (3/8'')",   "12,5 mm (1/2'')", "16 mm (5/8'')",   "20 mm (3/4'')",
    "22,5 mm (7/8'')", "25 mm (1'')",     "32 mm (1 1/4'')", "40 mm"};

// Catalogue index 1..4 of a stirrup label, 0 when the text is none of them.
int stirrupLabelIndex(const std::string& label);

// Catalogue index 4..11 of a largest-bar label, 0 when the text is none of them.
int largestBarLabelIndex(const std::string& label);
