#pragma once
// The verdict of a run, recorded once by the run and read by the window, the
// batch report and the memorial: the verdict of every rule of the detailing
// and of the input reading, the design points the section must hold (forces
// with γn), the utilization of each on the adopted arrangement, the governing
// one, and every notice and ressalva the run gave. Units: kgf, kgf·cm;
// compression positive.
#include "model/RuleVerdicts.h"

#include <cstdint>
#include <string>
#include <vector>

// The plane a design point bends: about the axis parallel to the base (the
// bending plane, moments along the height), about the other one, or about
// both at once (oblique bending).
enum class DesignDirection : std::uint8_t { Height, Base, Oblique };

// The design points of one load combination (Nd, Mh, Mb, γn applied):
//   MinimumHeight     (Nd, ±max(|Mh|, M1d,min), 0)   item 11.3.3.4.3, each
//   MinimumBase       (Nd, 0, ±max(|Mb|, M1d,min,b))  direction separately;
//   Oblique           (Nd, Mh, Mb), when both moments are present;
//   SecondOrderHeight (Nd, ±Md,tot,h, Mb)  with the second-order check on,
//   SecondOrderBase   (Nd, Mh, ±Md,tot,b)  from each direction's first order.
// The minimum ones are named after the rule even where the typed moment is
// larger; a point another of its row plainly covers is not formed.
enum class DesignPointKind : std::uint8_t {
    MinimumHeight,
    MinimumBase,
    Oblique,
    SecondOrderHeight,
    SecondOrderBase,
};

// Where the moment of a design point comes from.
enum class DesignMomentSource : std::uint8_t {
    Typed,         // γn·Md
    MinimumMoment, // M1d,min of item 11.3.3.4.3
    SecondOrder,   // Md,req or Md,tot of the second-order check (item 15.8)
};

struct DesignPoint {
    DesignDirection direction = DesignDirection::Height;
    DesignMomentSource source = DesignMomentSource::Typed;
    DesignPointKind kind = DesignPointKind::MinimumHeight;
    int combination = 0; // its row of "Combinações de cálculo", from 0
    double nd_kgf = 0;   // γn·Nd
    // The moment along the point's direction, signed as the moment it stands
    // for (Height: mh, Base: mb); of an oblique point, the length of (mh, mb).
    double md_kgfcm = 0;
    double mh_kgfcm = 0; // in the direction of the height, signed
    double mb_kgfcm = 0; // in the direction of the Base, signed
    // On the adopted arrangement, once the run checked it.
    bool checked = false;
    bool axialCase = false; // γn·Nd at or beyond an axial limit
    // At γn·Nd along the point's direction; of an oblique point, the length
    // of the moment on the Mx-My curve along its ray. 0 in the axial case.
    double mrd_kgfcm = 0;
    double eta = 0;        // |Md| / MRd, or the axial ratio
    double nrdMax_kgf = 0; // pure compression of the arrangement
    double nrdMin_kgf = 0; // pure tension (negative)
};

// A notice or ressalva of the run, in the order the run gave them.
struct VerdictNotice {
    std::string source; // "momento_minimo", "durabilidade"
    std::string item;   // of the standard, as the messages name it
    std::string text;
};

struct VerdictState {
    // Each rule as the last pass applied it, and the concrete class of the
    // inputs.
    RuleVerdicts rules;

    // Item 11.3.3.4.3 as this run applied it ("Aplicar o momento mínimo").
    bool minimumApplied = false;
    double m1dMin_kgfcm = 0;     // bending plane, γn applied; 0 without compression
    double m1dMinBase_kgfcm = 0; // direction of the base
    bool minimumGoverns = false;
    // The bending plane's moment of the zone method, signed.
    double designMoment_kgfcm = 0;

    // Every point the section must hold, the load combinations in table
    // order, each with its points in the order of DesignPointKind's list
    // (the first-order ones first).
    std::vector<DesignPoint> points;
    int governing = -1;   // index of the largest utilization once checked, else -1
    bool checked = false; // the points were checked on an adopted arrangement
    bool resists = true;  // every checked point within the method's precision

    std::vector<VerdictNotice> notices;
    // The ressalva of the final status ("" when none): "ressalva: Tabela 7.1 (...)".
    std::string ressalva;
};
