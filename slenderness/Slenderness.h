#pragma once
// Minimum first-order moment and local second-order effects of a braced
// column (nós fixos, no cantilever) by NBR 6118:2003, items 11.3.3.4.3 and
// 15.8, for the bending plane of the design (h = "Altura") and the direction
// of the base (h = "Base"), which carries its typed moment, at least the
// minimum. The run
// designs the section for the moments it requires and tells the engineer.
//
// Units: cm, kgf, kgf·cm, kgf/cm². Every force and moment is already
// multiplied by the additional factor γn, as the run applies it. Moments are
// signed by the face they tension: M1d,A and M1d,B of the same sign tension
// the same face (single curvature).
#include "model/Numbers.h"
// The method, the result and its notices are fields of the design state.
#include "model/fields/SecondOrderState.h"

#include <optional>
#include <string>

struct SlendernessInput {
    bool enabled = false;              // the engineer asked for the check
    double height_cm = 0;              // h, "Altura": the dimension in the bending plane
    double base_cm = 0;                // b, "Base"
    double le_cm = 0;                  // effective length in the bending plane
    double le_base_cm = 0;             // effective length in the direction of the base
    double fck_kgfcm2 = 0;             // characteristic strength of the concrete
    double gamma_c = 0;                // γc; fcd = fck / γc
    double ac_cm2 = 0;                 // concrete area
    double nd_kgf = 0;                 // γn·Nd, compression positive
    double md_kgfcm = 0;               // γn·Md, the moment the design is run with
    double md_base_kgfcm = 0;          // γn·Md in the direction of the base, typed
    std::optional<double> m1d_a_kgfcm; // γn·M1d,A; empty: the Md above
    std::optional<double> m1d_b_kgfcm; // γn·M1d,B; empty: M1d,A
    bool transverse_load = false;      // "Pilar com carga transversal": αb = 1
    SecondOrderMethod method = SecondOrderMethod::ApproximateCurvature;
};

// The whole check; `style` gives the decimal separator of the numbers in the
// notices. A disabled input gives an empty result (enabled false, no notice).
// Every value the result holds is a finite number (empty ones aside).
bool allValuesFinite(const SlendernessResult& r);

SlendernessResult checkSlenderness(const SlendernessInput& in, NumberStyle style);

// The formulas, each for valid values (h, le, Nd > 0).

// Item 11.3.3.4.3: M1d,min = Nd (1,5 + 0,03 h) cm, the 0,015 + 0,03 h of the
// standard with h in metres.
double minimumFirstOrderMoment_kgfcm(double nd_kgf, double h_cm);

// The first-order design moments of item 11.3.3.4.3, which the standard asks
// of every column in each direction separately. For a compressed column
// (γn·Nd > 0) with the rule applied, the bending plane is designed for
// max(γn·|Md|, M1d,min) with the sign of Md (a nil Md takes +), the direction
// of the base for M1d,min,b = γn·Nd (1,5 + 0,03 b); otherwise for γn·Md and
// no moment. The moments are compared at four decimals of kgf·cm, so a
// moment typed equal to the minimum is its own.
struct MinimumMoments {
    double m1d_min_kgfcm = 0;      // in the bending plane (h); 0 without compression
    double m1d_min_base_kgfcm = 0; // in the direction of the base (b)
    double design_kgfcm = 0;       // the bending plane's design moment, signed
    double base_kgfcm = 0;         // the base direction's first-order design moment
    bool governs = false;          // M1d,min stands for γn·Md in the bending plane
};
MinimumMoments minimumMoments(double nd_kgf, double md_kgfcm, double h_cm, double b_cm,
                              bool applied);

// λ = √12 · le / h of a rectangular section.
double slendernessIndex(double le_cm, double h_cm);

// Item 15.8.2: αb = 0,60 + 0,40 M1d,B / M1d,A within 0,40 … 1,00, for
// |M1d,B| ≤ |M1d,A| and M1d,A ≠ 0 (the rules that give 1,00 are the caller's).
double alphaBFromEndMoments(double m1d_a, double m1d_b);

// Item 15.8.2: λ1 = (25 + 12,5 e1/h) / αb, within 35 … 90.
double slendernessLimit(double e1_cm, double h_cm, double alpha_b);

// Item 15.8.3.3.2: ν = Nd / (Ac fcd), 1/r = 0,005 / [h (ν + 0,5)] ≤ 0,005 / h.
double approximateCurvature_per_cm(double nu, double h_cm);

// Item 15.8.3.3.2: Md,tot = αb M1d,A + Nd le²/10 · 1/r, at least M1d,A
// (M1d,A as a magnitude, already raised to M1d,min where that stands for it).
double totalMomentByCurvature_kgfcm(double alpha_b, double m1d_a_kgfcm, double nd_kgf, double le_cm,
                                    double inverse_radius_per_cm);

// Item 15.8.3.3.3: the positive root of
//   5h·M² + (h²·Nd − Nd·le²/320 − 5h·αb·M1d,A)·M − Nd·h²·αb·M1d,A = 0,
// which is Md,tot = αb M1d,A / (1 − λ²/(120 κ/ν)) with κ = 32 (1 + 5 Md,tot/(h Nd)) ν
// solved directly, at least M1d,A. The fixed-point iteration of the same
// equation diverges for slender columns, so only the root is used.
double totalMomentByStiffness_kgfcm(double alpha_b, double m1d_a_kgfcm, double nd_kgf, double le_cm,
                                    double h_cm);

// The second-order moment of one direction of a load combination given by
// its first-order moment alone (γn applied; M1d,A = M1d,B, so αb = 1): Md,tot
// of in.method from max(|M1d|, M1d,min) when λ1 < λ ≤ 90, λ1 from
// e1 = |M1d| / Nd; empty without compression, with λ ≤ λ1 or past 90 (the run
// ends there) or with a length or dimension that is not positive. The forces,
// materials and method are in's; the direction is dimension_cm and le_cm.
std::optional<double> combinationTotalMoment_kgfcm(const SlendernessInput& in, double nd_kgf,
                                                   double m1d_kgfcm, double dimension_cm,
                                                   double le_cm);

// The question "Usar este Md" is asked when Md,req passes the moment the
// section is designed for (γn·|Md|, or M1d,min where it governs) by more than
// 0,5 %.
bool requiredMomentExceedsTyped(std::optional<double> md_required_kgfcm, double md_kgfcm);

// "O momento de cálculo exigido pela norma é Md = … (curvatura aproximada,
// item 15.8.3.3.2), maior que o Md informado = …": both moments in the unit
// the engineer reads, `unit` its name as shown ("KN.cm").
std::string requiredMomentQuestion(RequiredMomentSource source, double md_required, double md_typed,
                                   const std::string& unit, NumberStyle style);
