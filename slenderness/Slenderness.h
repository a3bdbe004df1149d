#pragma once
// Minimum first-order moment and local second-order effects of a braced
// column (nós fixos, no cantilever) by NBR 6118:2003, items 11.3.3.4.3 and
// 15.8, for the bending plane of the design (h = "Altura") and the slenderness
// of the other direction (h = "Base"). An advisory check: it never changes
// the design, it tells the engineer which moment the standard asks for.
//
// Units: cm, kgf, kgf·cm, kgf/cm². Every force and moment is already
// multiplied by the additional factor γn, as the run applies it. Moments are
// signed by the face they tension: M1d,A and M1d,B of the same sign tension
// the same face (single curvature).
#include "state/Numbers.h"

#include <optional>
#include <string>
#include <vector>

enum class SecondOrderMethod {
    ApproximateCurvature, // "Curvatura aproximada", item 15.8.3.3.2
    ApproximateStiffness, // "Rigidez κ aproximada", item 15.8.3.3.3
};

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
    std::optional<double> m1d_a_kgfcm; // γn·M1d,A; empty: the Md above
    std::optional<double> m1d_b_kgfcm; // γn·M1d,B; empty: M1d,A
    bool transverse_load = false;      // "Pilar com carga transversal": αb = 1
    SecondOrderMethod method = SecondOrderMethod::ApproximateCurvature;
};

// Which of the candidates of Md,req is the largest.
enum class RequiredMomentSource {
    TypedMoment,   // γn·|Md|
    EndMoment,     // |M1d,A| given larger than Md
    MinimumMoment, // M1d,min, item 11.3.3.4.3
    Curvature,     // Md,tot by the approximate curvature
    Stiffness,     // Md,tot by the approximate stiffness κ
};

enum class NoticeKind {
    InvalidInput,             // a value the check cannot use: every value is null
    InvalidLength,            // le of one direction not above zero: that direction is null
    NoCompression,            // Nd ≤ 0: no second order, no minimum moment
    EndMomentsSwapped,        // |M1d,B| > |M1d,A|: the larger became M1d,A
    MinimumMomentGoverns,     // |M1d,A| < M1d,min: the minimum stands for it, αb = 1
    SecondOrderNotNeeded,     // λ ≤ λ1
    SecondOrderNeeded,        // λ1 < λ ≤ 90
    MethodsDoNotApply,        // 90 < λ ≤ 200: neither approximate method may be used
    SlendernessNotAllowed,    // λ > 200
    OtherDirectionNeeded,     // the base direction would need second-order effects
    OtherDirectionNotAllowed, // λ > 200 in the base direction
    OtherAxisNotChecked,      // always: one bending plane only is designed
};

struct SlendernessNotice {
    NoticeKind kind;
    std::string text; // Portuguese sentence, shown with its item as the other messages are
    std::string item; // "Item 15.8.2 da NBR 6118:2003", or empty
};

struct OtherDirectionResult {
    std::optional<double> le_cm;
    std::optional<double> lambda;
    std::optional<double> lambda_1;
    bool needs_second_order = false;
};

// Every value that may not apply is empty; no value is ever NaN or infinite.
// λ is compared with λ1, 90 and 200 at the two decimals the notices show, so
// the sentence agrees with the decision; moments at four decimals of kgf·cm.
struct SlendernessResult {
    bool enabled = false;
    std::optional<double> le_cm;
    std::optional<double> lambda;
    std::optional<double> lambda_1;
    std::optional<double> alpha_b;
    std::optional<double> e1_cm;       // |M1d,A| / Nd with the M1d,A given
    std::optional<double> m1d_a_kgfcm; // after the defaults and the swap, signed
    std::optional<double> m1d_b_kgfcm;
    std::optional<double> m1d_min_kgfcm;
    std::optional<double> nu;                    // Nd / (Ac fcd)
    std::optional<double> inverse_radius_per_cm; // 1/r of the approximate curvature
    std::optional<double> e2_cm;                 // le²/10 · 1/r
    std::optional<double> md_tot_curvature_kgfcm;
    std::optional<double> md_tot_kappa_kgfcm;
    // The largest of γn·|Md|, |M1d,A|, M1d,min and the chosen Md,tot; empty
    // where the program cannot tell it (λ > 90, le not usable, bad input).
    // With Nd ≤ 0 the larger of γn·|Md| and |M1d,A|.
    std::optional<double> md_required_kgfcm;
    std::optional<RequiredMomentSource> required_source;
    bool needs_second_order = false; // λ > λ1 in the bending plane
    bool method_applies = false;     // λ known and ≤ 90: the approximate methods are valid
    OtherDirectionResult other_direction;
    std::vector<SlendernessNotice> notices;
};

// The whole check; `style` gives the decimal separator of the numbers in the
// notices. A disabled input gives an empty result (enabled false, no notice).
SlendernessResult checkSlenderness(const SlendernessInput& in, NumberStyle style);

// The formulas, each for valid values (h, le, Nd > 0).

// Item 11.3.3.4.3: M1d,min = Nd (1,5 + 0,03 h) cm, the 0,015 + 0,03 h of the
// standard with h in metres.
double minimumFirstOrderMoment_kgfcm(double nd_kgf, double h_cm);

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

// The question "Usar este Md" is asked when Md,req passes γn·|Md| by more than 0,5 %.
bool requiredMomentExceedsTyped(std::optional<double> md_required_kgfcm, double md_kgfcm);

// "O momento de cálculo exigido pela norma é Md = … (curvatura aproximada,
// item 15.8.3.3.2), maior que o Md informado = …": both moments in the unit
// the engineer reads, `unit` its name as shown ("KN.cm").
std::string requiredMomentQuestion(RequiredMomentSource source, double md_required, double md_typed,
                                   const std::string& unit, NumberStyle style);
