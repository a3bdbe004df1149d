#pragma once
// Fields of the minimum-moment and local second-order advisory (NBR
// 6118:2003, items 11.3.3.4.3 and 15.8): the typed inputs of "Efeitos de 2ª
// ordem", the result of the slenderness check and what the last normal run
// offered the engineer. Units: cm, kgf, kgf·cm. The moments the check
// requires are design points of the run: the steel is sized to hold them.
#include <optional>
#include <string>
#include <vector>

enum class SecondOrderMethod {
    ApproximateCurvature, // "Curvatura aproximada", item 15.8.3.3.2
    ApproximateStiffness, // "Rigidez κ aproximada", item 15.8.3.3.3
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
    InvalidInput,                    // a value the check cannot use: every value is null
    InvalidLength,                   // le of one direction not above zero: that direction is null
    NoCompression,                   // Nd ≤ 0: no second order, no minimum moment
    EndMomentsSwapped,               // |M1d,B| > |M1d,A|: the larger became M1d,A
    MinimumMomentGoverns,            // |M1d,A| < M1d,min: the minimum stands for it, αb = 1
    SecondOrderNotNeeded,            // λ ≤ λ1
    SecondOrderNeeded,               // λ1 < λ ≤ 90
    MethodsDoNotApply,               // 90 < λ ≤ 200: neither approximate method may be used
    SlendernessNotAllowed,           // λ > 200
    OtherDirectionNeeded,            // λ1 < λ ≤ 90 in the base direction: Md,tot there
    OtherDirectionMethodsDoNotApply, // 90 < λ ≤ 200 in the base direction
    OtherDirectionNotAllowed,        // λ > 200 in the base direction
};

struct SlendernessNotice {
    NoticeKind kind;
    std::string text; // Portuguese sentence, shown with its item as the other messages are
    std::string item; // "Item 15.8.2 da NBR 6118:2003", or empty
};

// The direction of the base: its first-order moment is the one typed there
// (row 1's Md na direção da Base), at least the minimum M1d,min,b, with
// e1 = |Md,base| / Nd and αb = 1; past λ1 the second-order moment of the
// chosen method grows from it.
struct OtherDirectionResult {
    std::optional<double> le_cm;
    std::optional<double> lambda;
    std::optional<double> lambda_1;
    std::optional<double> m1d_min_kgfcm; // γn·Nd (1,5 + 0,03 b)
    std::optional<double> md_tot_kgfcm;  // of the chosen method, when λ1 < λ ≤ 90
    bool needs_second_order = false;
    bool method_applies = false; // λ known and ≤ 90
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

// "Efeitos de 2ª ordem" as read from its controls with the other inputs. An
// empty box is an empty value (the check takes its default); moments are in
// kgf·cm by the factor of the Md box, before γn, signed by the face they
// tension.
struct SecondOrderInputs {
    bool Enabled = false;         // "Verificar efeitos de 2ª ordem"
    std::optional<double> Le;     // cm, in the bending plane; empty: the column length
    std::optional<double> LeBase; // cm, in the direction of the base; empty: Le
    std::optional<double> M1dA;   // kgf·cm; empty: Md
    std::optional<double> M1dB;   // kgf·cm; empty: M1d,A
    bool TransverseLoad = false;  // αb = 1
    SecondOrderMethod Method = SecondOrderMethod::ApproximateCurvature;
    double MomentUnitFactor = 0; // kgf·cm per unit of the Md box, as Md was read
    std::string MomentUnit;      // its name as shown ("KN.cm")
    // One Portuguese sentence per box whose text is no number: then nothing
    // is checked and the sentences are the result's notices.
    std::vector<std::string> Unreadable;
};

// What the last run found. Cleared at the start of every run and whenever the
// results are shown cleared; every run (a search candidate too) fills the
// result once, from its inputs, before its first pass designs the section.
struct SecondOrderState {
    SlendernessResult result; // enabled false: not checked
    // Md,req / γn in the unit of the Md box, signed as Md, when the run
    // offered it ("Usar este Md"); the run multiplies the box by γn again.
    std::optional<double> offeredMoment;
    bool useOffered = false; // the engineer answered "Usar este Md"
};
