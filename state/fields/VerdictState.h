#pragma once
// The verdict of a run, recorded once by the run and read by the window, the
// batch report and the memorial: the design points the section must hold
// (forces with γn), the utilization of each on the adopted arrangement, the
// governing one, and every notice and ressalva the run gave. Units: kgf,
// kgf·cm; compression positive.
#include <cstdint>
#include <string>
#include <vector>

// The plane a design point bends: about the axis parallel to the base (the
// bending plane, moments along the height) or about the other one.
enum class DesignDirection : std::uint8_t { Height, Base };

// Where the moment of a design point comes from.
enum class DesignMomentSource : std::uint8_t {
    Typed,         // γn·Md
    MinimumMoment, // M1d,min of item 11.3.3.4.3
    SecondOrder,   // Md,req or Md,tot of the second-order check (item 15.8)
};

struct DesignPoint {
    DesignDirection direction = DesignDirection::Height;
    DesignMomentSource source = DesignMomentSource::Typed;
    double nd_kgf = 0;   // γn·Nd
    double md_kgfcm = 0; // signed as the moment it stands for
    // On the adopted arrangement, once the run checked it.
    bool checked = false;
    bool axialCase = false; // γn·Nd at or beyond an axial limit
    double mrd_kgfcm = 0;   // at γn·Nd; 0 in the axial case
    double eta = 0;         // |Md| / MRd, or the axial ratio
    double nrdMax_kgf = 0;  // pure compression of the arrangement
    double nrdMin_kgf = 0;  // pure tension (negative)
};

// A notice or ressalva of the run, in the order the run gave them.
struct VerdictNotice {
    std::string source; // "momento_minimo", "durabilidade"
    std::string item;   // of the standard, as the messages name it
    std::string text;
};

struct VerdictState {
    // Item 11.3.3.4.3 as this run applied it ("Aplicar o momento mínimo").
    bool minimumApplied = false;
    double m1dMin_kgfcm = 0;     // bending plane, γn applied; 0 without compression
    double m1dMinBase_kgfcm = 0; // direction of the base
    bool minimumGoverns = false;
    // The bending plane's moment of the zone method, signed.
    double designMoment_kgfcm = 0;

    // Every point the section must hold; more loadings add theirs.
    std::vector<DesignPoint> points;
    int governing = -1;   // index of the largest utilization once checked, else -1
    bool checked = false; // the points were checked on an adopted arrangement
    bool resists = true;  // every checked point within the method's precision

    std::vector<VerdictNotice> notices;
    // The ressalva of the final status ("" when none): "ressalva: Tabela 7.1 (...)".
    std::string ressalva;
};
