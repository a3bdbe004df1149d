#pragma once
// The lap splice of the longitudinal bars, which the bar schedule adds to
// the length of N1 so that the bars of the column above can be spliced to
// them (NBR 6118:2003, 9.3.2.1, 9.4.2.4, 9.4.2.5, 9.5.2.2.1, 9.5.2.3). Bars of
// a column stand vertical: good bond (η2 = 1); every bar is spliced in the
// same section (α0t = 2,0, Tabela 9.3). Stresses in MPa, lengths in cm.

// The surface of the bar, which gives η1 of the bond strength.
enum class BarSurface {
    Smooth,   // CA-25: η1 = 1,0
    Indented, // CA-60: η1 = 1,4
    Ribbed,   // CA-50: η1 = 2,25
};

// CA-25, CA-50 or CA-60 by the steel class's name ("Aço CA-50A"); a name
// without one of them is taken as smooth, the weakest bond.
BarSurface barSurfaceOf(const char* steelLabel);

enum class LapKind {
    Tension,     // l0t = α0t·lb,nec (9.5.2.2.1)
    Compression, // every bar compressed at every design point: l0c = lb,nec (9.5.2.3)
    Mechanical,  // φ > 32 mm: no lap splice, "emenda por luva ou solda" (9.5.2.1)
    NotComputed, // a material value that gives no finite length (no fck, no γ)
};

struct LapInputs {
    double diameter_mm = 0;
    BarSurface surface = BarSurface::Ribbed;
    double fyk_MPa = 0;
    double gammaS = 0;
    double fck_MPa = 0;
    double gammaC = 0;
    double asCalc_cm2 = 0; // the governing required area
    double asEff_cm2 = 0;  // the bars placed
    bool allCompressed = false;
};

struct LapSplice {
    LapKind kind = LapKind::NotComputed;
    double eta1 = 0;
    double fctd_MPa = 0; // 0,21·fck^(2/3)/γc
    double fbd_MPa = 0;  // η1·η2·η3·fctd
    double fyd_MPa = 0;
    double lb_cm = 0;       // (φ/4)(fyd/fbd)
    double lbNec_cm = 0;    // lb·As,calc/As,ef, not under lbNecMin_cm
    double lbNecMin_cm = 0; // max(0,3·lb, 10φ, 10 cm)
    double alpha0t = 0;     // 2,0 for a tension lap
    double l0Min_cm = 0; // tension max(0,3·α0t·lb, 15φ, 20 cm); compression max(0,6·lb, 15φ, 20 cm)
    double l0Exact_cm = 0; // the lap as computed
    double length_cm = 0;  // the lap rounded up to whole cm, added to the bar; 0 without a lap
    const char* item = ""; // the item of the lap's length
};

LapSplice lapSplice(const LapInputs& in);

// The bar is spliced with a lap only up to this diameter.
inline constexpr double kLargestLappedBar_mm = 32;
