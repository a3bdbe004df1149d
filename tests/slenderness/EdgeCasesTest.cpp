// The limits of the check on one column, Base 40, Altura 20, fck 25 MPa,
// γc 1,4 (ν = 0,70 under Nd 1000 kN), M1d,min = 1000 (1,5 + 0,6) = 2100 kN·cm.
// Expected values worked by hand from the formulas, in kN and cm.
#include "SlendernessFixture.h"

#include <limits>

namespace {

const double kSqrt12 = std::sqrt(12.0);
// le of the 20 cm Altura for a given λ.
double leFor(double lambda) {
    return lambda * 20 / kSqrt12;
}

struct EdgeCase {
    const char* name;
    double nd_kN;
    double md_kNcm;
    std::optional<double> m1d_a_kNcm, m1d_b_kNcm;
    bool transverse;
    double le_cm;
    double alpha_b, lambda_1, lambda;
    bool needs, applies;
    std::optional<double> curvature_kNcm, kappa_kNcm, required_kNcm;
    RequiredMomentSource source;
    NoticeKind notice;
};

using Src = RequiredMomentSource;
using N = NoticeKind;
constexpr std::nullopt_t none = std::nullopt;

const EdgeCase kEdges[] = {
    // λ1 = 25 / 1 raised to 35; λ at exactly 35 needs nothing, 35,01 does.
    {"lambda exactly lambda_1 = 35", 1000, 0, none, none, false, leFor(35), 1, 35, 35, false, true,
     none, none, 2100, Src::MinimumMoment, N::SecondOrderNotNeeded},
    {"lambda just above 35", 1000, 0, none, none, false, leFor(35.01), 1, 35, 35.01, true, true,
     2951.18, 2603.36, 2951.18, Src::Curvature, N::SecondOrderNeeded},
    // e1 = 5 cm, αb = 0,60: λ1 = (25 + 3,125) / 0,6 = 46,875.
    {"lambda exactly lambda_1 of end moments", 1000, 5000, none, 0, false, leFor(46.875), 0.6,
     46.875, 46.875, false, true, none, none, 5000, Src::EndMoment, N::SecondOrderNotNeeded},
    // Equal end moments of one sign: αb 1,00, λ1 28,125 raised to 35.
    {"alpha_b at 1,00 and lambda_1 at 35", 1000, 5000, none, 5000, false, 300, 1, 35, 51.9615, true,
     true, 6875, 6767.71, 6875, Src::Curvature, N::SecondOrderNeeded},
    // Equal and opposite: 0,20 raised to 0,40; λ1 = 28,125 / 0,4.
    {"alpha_b at 0,40 from 0,20", 1000, 5000, none, -5000, false, 300, 0.4, 70.3125, 51.9615, false,
     true, none, none, 5000, Src::EndMoment, N::SecondOrderNotNeeded},
    {"alpha_b exactly 0,40", 1000, 5000, none, -2500, false, 300, 0.4, 70.3125, 51.9615, false,
     true, none, none, 5000, Src::EndMoment, N::SecondOrderNotNeeded},
    // e1 / h = 1: (25 + 12,5) / 0,4 = 93,75 lowered to 90.
    {"lambda_1 at 90", 1000, 20000, none, -20000, false, 500, 0.4, 90, 86.6025, false, true, none,
     none, 20000, Src::EndMoment, N::SecondOrderNotNeeded},
    // 1000 < 2100: the minimum stands for M1d,A and αb is 1, not 0,40;
    // λ1 = 25,625 raised to 35.
    {"M1d,A below M1d,min", 1000, 1000, none, -1000, false, 300, 1, 35, 51.9615, true, true, 3975,
     3390.22, 3975, Src::Curvature, N::SecondOrderNeeded},
    // αb M1d,A + Nd e2 = 4000 + 4334 and the κ root 8405 are below M1d,A.
    {"Md,tot held at M1d,A", 1000, 10000, none, -10000, false, leFor(79), 0.4, 78.125, 79, true,
     true, 10000, 10000, 10000, Src::Curvature, N::SecondOrderNeeded},
    {"transverse load gives alpha_b 1,00", 1000, 5000, none, -5000, true, 300, 1, 35, 51.9615, true,
     true, 6875, 6767.71, 6875, Src::Curvature, N::SecondOrderNeeded},
    // ν = 0,21: ν + 0,5 raised to 1, 1/r = 0,005 / 20; e2 = 2,25 cm.
    {"1/r held at 0,005/h", 300, 0, none, none, false, 300, 1, 35, 51.9615, true, true, 1305,
     1017.07, 1305, Src::Curvature, N::SecondOrderNeeded},
    {"negative end moments of one sign", 1000, -5000, none, none, false, 300, 1, 35, 51.9615, true,
     true, 6875, 6767.71, 6875, Src::Curvature, N::SecondOrderNeeded},
    // |M1d,B| > |M1d,A|: 5000 becomes M1d,A, αb = 0,6 + 0,4 / 5.
    {"larger M1d,B swapped", 1000, 0, 1000, 5000, false, 300, 0.68, 41.3603, 51.9615, true, true,
     5275, 5000, 5275, Src::Curvature, N::SecondOrderNeeded},
    {"zero M1d,A swapped", 1000, 0, 0, 3000, false, 300, 0.6, 44.7917, 51.9615, true, true, 3675,
     3006.95, 3675, Src::Curvature, N::SecondOrderNeeded},
    {"lambda exactly 90", 1000, 0, none, none, false, leFor(90), 1, 35, 90, true, true, 7725,
     7637.36, 7725, Src::Curvature, N::SecondOrderNeeded},
    {"lambda above 90", 1000, 0, none, none, false, 600, 1, 35, 103.923, true, false, none, none,
     none, Src::Curvature, N::MethodsDoNotApply},
    {"lambda above 140", 1000, 0, none, none, false, 900, 1, 35, 155.885, true, false, none, none,
     none, Src::Curvature, N::MethodsDoNotApply},
    {"lambda above 200", 1000, 0, none, none, false, 1200, 1, 35, 207.846, true, false, none, none,
     none, Src::Curvature, N::SlendernessNotAllowed},
};

SlendernessInput edgeColumn(const EdgeCase& c) {
    SlendernessInput in = bookColumn(40, 20, 25, c.nd_kN, c.md_kNcm, c.le_cm, 100);
    if (c.m1d_a_kNcm) in.m1d_a_kgfcm = *c.m1d_a_kNcm * kKgfcmPerKNcm;
    if (c.m1d_b_kNcm) in.m1d_b_kgfcm = *c.m1d_b_kNcm * kKgfcmPerKNcm;
    in.transverse_load = c.transverse;
    return in;
}

void expectOptional(std::optional<double> actual, std::optional<double> expected,
                    const char* what) {
    if (expected)
        EXPECT_WITHIN_01(actual, *expected) << what;
    else
        EXPECT_FALSE(actual) << what << " = " << *actual;
}

} // namespace

TEST(SlendernessEdges, Table) {
    for (const EdgeCase& c : kEdges) {
        SCOPED_TRACE(c.name);
        const SlendernessResult r = checkSlenderness(edgeColumn(c), kComma);
        EXPECT_WITHIN_01(r.alpha_b, c.alpha_b);
        EXPECT_WITHIN_01(r.lambda_1, c.lambda_1);
        EXPECT_WITHIN_01(r.lambda, c.lambda);
        EXPECT_EQ(r.needs_second_order, c.needs);
        EXPECT_EQ(r.method_applies, c.applies);
        expectOptional(kNcm(r.md_tot_curvature_kgfcm), c.curvature_kNcm, "Md,tot curvature");
        expectOptional(kNcm(r.md_tot_kappa_kgfcm), c.kappa_kNcm, "Md,tot kappa");
        expectOptional(kNcm(r.md_required_kgfcm), c.required_kNcm, "Md,req");
        if (c.required_kNcm)
            EXPECT_EQ(r.required_source, c.source);
        else
            EXPECT_FALSE(r.required_source);
        EXPECT_TRUE(hasNotice(r, c.notice));
        EXPECT_FALSE(r.other_direction.needs_second_order); // λ = 8,66 there
    }
}

// M1d,A and M1d,B after the defaults and the swap, e1 of the M1d,A given,
// and the notices that say what stood in for what (Nd 1000 kN).
TEST(SlendernessEdges, EndMomentsAfterDefaultsAndSwap) {
    struct Case {
        const char* name;
        double md_kNcm;
        std::optional<double> a, b;
        double a_after, b_after, e1_cm;
        bool swapped, minimum;
    };
    const Case cases[] = {
        {"both empty: Md at both ends", -5000, none, none, -5000, -5000, 5, false, false},
        {"M1d,B empty: M1d,A at both ends", 0, 3000, none, 3000, 3000, 3, false, false},
        {"larger M1d,B swapped", 0, 1000, -5000, -5000, 1000, 5, true, false},
        {"zero M1d,A swapped", 0, 0, 3000, 3000, 0, 3, true, false},
        {"equal magnitudes not swapped", 0, 3000, -3000, 3000, -3000, 3, false, false},
        {"both zero: the minimum", 0, 0, 0, 0, 0, 0, false, true},
        // e1 is that of the moment given, not of the minimum standing for it.
        {"below the minimum", 0, 1000, none, 1000, 1000, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EdgeCase e{};
        e.nd_kN = 1000;
        e.md_kNcm = c.md_kNcm;
        e.m1d_a_kNcm = c.a;
        e.m1d_b_kNcm = c.b;
        e.le_cm = 300;
        const SlendernessResult r = checkSlenderness(edgeColumn(e), kComma);
        EXPECT_NEAR(*kNcm(r.m1d_a_kgfcm), c.a_after, 1e-9);
        EXPECT_NEAR(*kNcm(r.m1d_b_kgfcm), c.b_after, 1e-9);
        EXPECT_NEAR(*r.e1_cm, c.e1_cm, 1e-12);
        EXPECT_EQ(hasNotice(r, NoticeKind::EndMomentsSwapped), c.swapped);
        EXPECT_EQ(hasNotice(r, NoticeKind::MinimumMomentGoverns), c.minimum);
    }
}

// Altura 26, Nd 100 kN: the minimum 100 (1,5 + 0,78) = 228 kN·cm comes out
// as 22800.000000000004 kgf·cm. An M1d,A typed as 228 is not below it, so
// αb stays 0,6 + 0 (M1d,B = 0) and λ1 = (25 + 12,5 · 2,28/26) / 0,6 = 43,49.
TEST(SlendernessEdges, EndMomentTypedAtTheMinimumIsNotBelowIt) {
    SlendernessInput in = bookColumn(40, 26, 25, 100, 228, 300, 100);
    in.m1d_b_kgfcm = 0;
    ASSERT_GT(minimumFirstOrderMoment_kgfcm(in.nd_kgf, 26), in.md_kgfcm);
    const SlendernessResult r = checkSlenderness(in, kComma);
    EXPECT_FALSE(hasNotice(r, NoticeKind::MinimumMomentGoverns));
    EXPECT_WITHIN_01(r.alpha_b, 0.6);
    EXPECT_WITHIN_01(r.lambda_1, 43.49);
}

// The direct root of the approximate-stiffness equation against the form the
// standard writes, Md,tot = αb M1d,A / (1 − λ²/(120 κ/ν)) with
// κ/ν = 32 (1 + 5 Md,tot / (h Nd)); kgf and cm. The stocky 60 cm column has a
// positive linear coefficient, the branch where the usual root formula loses
// digits.
TEST(ApproximateStiffness, DirectRootSatisfiesTheStandardsForm) {
    struct Case {
        double alpha_b, m1d_a, nd, le, h;
    };
    const Case cases[] = {
        {1, 70308, 37800, 290, 12},     {1, 200000, 100000, 300, 60},
        {1, 210000, 100000, 519.6, 20}, {0.6, 500000, 100000, 450, 20},
        {0.4, 100000, 100000, 500, 20}, {1, 1e-3, 1e6, 100, 100},
    };
    for (const Case& c : cases) {
        const double m = totalMomentByStiffness_kgfcm(c.alpha_b, c.m1d_a, c.nd, c.le, c.h);
        ASSERT_GT(m, c.m1d_a) << c.h; // the root itself, not the floor
        const double lambda = slendernessIndex(c.le, c.h);
        const double kappa_over_nu = 32 * (1 + 5 * m / (c.h * c.nd));
        const double standard = c.alpha_b * c.m1d_a / (1 - lambda * lambda / (120 * kappa_over_nu));
        EXPECT_NEAR(m, standard, 1e-9 * standard) << c.h;
    }
}

// Values the check cannot use: a clear notice, the values that depend on
// them empty, never NaN or infinity, and the statement about the other axis
// always last.
TEST(SlendernessInputs, BadValues) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        void (*spoil)(SlendernessInput&, double, double);
        NoticeKind notice;
        bool lambda, other_lambda, required;
    };
    const Case cases[] = {
        {"le zero", [](SlendernessInput& in, double, double) { in.le_cm = 0; },
         NoticeKind::InvalidLength, false, true, false},
        {"le negative", [](SlendernessInput& in, double, double) { in.le_cm = -300; },
         NoticeKind::InvalidLength, false, true, false},
        {"le not a number", [](SlendernessInput& in, double n, double) { in.le_cm = n; },
         NoticeKind::InvalidLength, false, true, false},
        {"le of the base zero", [](SlendernessInput& in, double, double) { in.le_base_cm = 0; },
         NoticeKind::InvalidLength, true, false, true},
        {"le of the base infinite",
         [](SlendernessInput& in, double, double i) { in.le_base_cm = i; },
         NoticeKind::InvalidLength, true, false, true},
        {"Altura zero", [](SlendernessInput& in, double, double) { in.height_cm = 0; },
         NoticeKind::InvalidInput, false, false, false},
        {"Base not a number", [](SlendernessInput& in, double n, double) { in.base_cm = n; },
         NoticeKind::InvalidInput, false, false, false},
        {"fck zero", [](SlendernessInput& in, double, double) { in.fck_kgfcm2 = 0; },
         NoticeKind::InvalidInput, false, false, false},
        {"gamma_c negative", [](SlendernessInput& in, double, double) { in.gamma_c = -1.4; },
         NoticeKind::InvalidInput, false, false, false},
        {"Nd not a number", [](SlendernessInput& in, double n, double) { in.nd_kgf = n; },
         NoticeKind::InvalidInput, false, false, false},
        {"M1d,B infinite", [](SlendernessInput& in, double, double i) { in.m1d_b_kgfcm = -i; },
         NoticeKind::InvalidInput, false, false, false},
        {"Md not a number", [](SlendernessInput& in, double n, double) { in.md_kgfcm = n; },
         NoticeKind::InvalidInput, false, false, false},
        {"Nd past the range of the products",
         [](SlendernessInput& in, double, double) { in.nd_kgf = 1e300; }, NoticeKind::InvalidInput,
         false, false, false},
        {"Altura so small that lambda is infinite",
         [](SlendernessInput& in, double, double) { in.height_cm = 1e-308; },
         NoticeKind::InvalidInput, false, false, false},
        {"Nd zero", [](SlendernessInput& in, double, double) { in.nd_kgf = 0; },
         NoticeKind::NoCompression, true, true, true},
        {"Nd in tension", [](SlendernessInput& in, double, double) { in.nd_kgf = -50000; },
         NoticeKind::NoCompression, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlendernessInput in = bookColumn(40, 20, 25, 1000, 3000, 300, 300);
        c.spoil(in, nan, inf);
        const SlendernessResult r = checkSlenderness(in, kComma);
        EXPECT_TRUE(r.enabled);
        EXPECT_TRUE(hasNotice(r, c.notice));
        EXPECT_EQ(r.lambda.has_value(), c.lambda);
        EXPECT_EQ(r.other_direction.lambda.has_value(), c.other_lambda);
        EXPECT_EQ(r.md_required_kgfcm.has_value(), c.required);
        for (const auto& v :
             {r.le_cm, r.lambda, r.lambda_1, r.alpha_b, r.e1_cm, r.m1d_a_kgfcm, r.m1d_b_kgfcm,
              r.m1d_min_kgfcm, r.nu, r.inverse_radius_per_cm, r.e2_cm, r.md_tot_curvature_kgfcm,
              r.md_tot_kappa_kgfcm, r.md_required_kgfcm, r.other_direction.le_cm,
              r.other_direction.lambda, r.other_direction.lambda_1})
            EXPECT_TRUE(!v || std::isfinite(*v));
        ASSERT_FALSE(r.notices.empty());
        for (const auto& n : r.notices) EXPECT_FALSE(n.text.empty());
    }
}

// No compression: nothing buckles, there is no minimum, and the design
// moment is the larger first-order one.
TEST(SlendernessInputs, TensionKeepsTheFirstOrderMoments) {
    SlendernessInput in = bookColumn(40, 20, 25, -500, 3000, 600, 600);
    in.m1d_a_kgfcm = 4000 * kKgfcmPerKNcm;
    const SlendernessResult r = checkSlenderness(in, kComma);
    EXPECT_FALSE(r.needs_second_order);
    EXPECT_FALSE(r.other_direction.needs_second_order);
    EXPECT_FALSE(r.m1d_min_kgfcm);
    EXPECT_FALSE(r.lambda_1);
    EXPECT_FALSE(r.alpha_b);
    EXPECT_FALSE(r.md_tot_curvature_kgfcm);
    EXPECT_WITHIN_01(kNcm(r.md_required_kgfcm), 4000);
    EXPECT_EQ(r.required_source, RequiredMomentSource::EndMoment);
    EXPECT_EQ(r.notices.front().text, "Nd ≤ 0 (tração ou força nula): não há efeitos de 2ª ordem "
                                      "nem momento mínimo a considerar.");
}

TEST(SlendernessInputs, DisabledCheckSaysNothing) {
    SlendernessInput in = bookColumn(30, 12, 20, 378, 0, 290, 308);
    in.enabled = false;
    const SlendernessResult r = checkSlenderness(in, kComma);
    EXPECT_FALSE(r.enabled);
    EXPECT_TRUE(r.notices.empty());
    EXPECT_FALSE(r.lambda);
    EXPECT_FALSE(r.md_required_kgfcm);
}

// The sentences of the slenderness limits, at the two decimals they are
// decided on.
TEST(SlendernessNotices, LimitTexts) {
    struct Case {
        double le_cm, le_base_cm;
        NoticeKind kind;
        const char* text;
        const char* item;
    };
    const Case cases[] = {
        {leFor(35.004), 100, NoticeKind::SecondOrderNotNeeded,
         "λ = 35.00 ≤ λ1 = 35.00: os efeitos locais de 2ª ordem podem ser desprezados.",
         "Item 15.8.2 da NBR 6118:2003"},
        {leFor(90.004), 100, NoticeKind::SecondOrderNeeded,
         "λ = 90.00 > λ1 = 35.00: os efeitos locais de 2ª ordem devem ser considerados.",
         "Item 15.8.2 da NBR 6118:2003"},
        {600, 100, NoticeKind::MethodsDoNotApply,
         "λ = 103.92 > 90: os métodos aproximados da norma não se aplicam. O pilar precisa do "
         "método do pilar-padrão acoplado a diagramas M, N, 1/r ou do método geral, com a "
         "fluência considerada, que o programa não faz.",
         "Item 15.8.3.3 da NBR 6118:2003"},
        {900, 100, NoticeKind::MethodsDoNotApply,
         "λ = 155.88 > 90: os métodos aproximados da norma não se aplicam. O pilar precisa do "
         "método geral (λ > 140), com a fluência considerada, que o programa não faz.",
         "Item 15.8.3.3 da NBR 6118:2003"},
        {1200, 100, NoticeKind::SlendernessNotAllowed,
         "λ = 207.85 > 200: pilar não permitido pela norma.", "Item 15.8.1 da NBR 6118:2003"},
        // Base 40: λ = √12 · 700 / 40 = 60,62, √12 · 1200 / 40 = 103,92 and
        // 2400 / 40 · √12 = 207,85.
        {300, 700, NoticeKind::OtherDirectionNeeded,
         "Na direção da Base, λ = 60.62 > λ1 = 35.00: os efeitos locais de 2ª ordem são "
         "considerados a partir de M1d,min nessa direção.",
         "Item 15.8.2 da NBR 6118:2003"},
        {300, 1200, NoticeKind::OtherDirectionMethodsDoNotApply,
         "Na direção da Base, λ = 103.92 > 90: os métodos aproximados da norma não se aplicam. O "
         "pilar precisa do método do pilar-padrão acoplado a diagramas M, N, 1/r ou do método "
         "geral, com a fluência considerada, que o programa não faz.",
         "Item 15.8.3.3 da NBR 6118:2003"},
        {300, 2400, NoticeKind::OtherDirectionNotAllowed,
         "Na direção da Base, λ = 207.85 > 200: pilar não permitido pela norma.",
         "Item 15.8.1 da NBR 6118:2003"},
    };
    for (const Case& c : cases) {
        SlendernessInput in = bookColumn(40, 20, 25, 1000, 0, c.le_cm, c.le_base_cm);
        const SlendernessResult r = checkSlenderness(in, kPoint);
        int found = 0;
        for (const auto& n : r.notices) {
            if (n.kind != c.kind) continue;
            ++found;
            EXPECT_EQ(n.text, c.text);
            EXPECT_EQ(n.item, c.item);
        }
        EXPECT_EQ(found, 1) << c.text;
    }
}

// "Usar este Md" is offered only when Md,req passes γn·|Md| by more than 0,5 %.
TEST(RequiredMomentQuestion, AskedPastHalfAPercent) {
    struct Case {
        std::optional<double> required;
        double typed;
        bool asks;
    };
    const Case cases[] = {
        {100500, 100000, false}, // exactly 0,5 % above
        {100501, 100000, true},
        {100000, 100000, false},
        {90000, 100000, false},
        {100501, -100000, true}, // against |Md|
        {100000, -100000, false},
        {1, 0, true}, // nothing typed
        {0, 0, false},
        {none, 0, false},                  // the program cannot tell Md,req
        {100.5 * 1.35, 100 * 1.35, false}, // 0,5 % through a binary product
    };
    for (const Case& c : cases)
        EXPECT_EQ(requiredMomentExceedsTyped(c.required, c.typed), c.asks)
            << (c.required ? *c.required : -1) << " " << c.typed;
}

TEST(RequiredMomentQuestion, TextNamesWhereTheMomentComesFrom) {
    struct Case {
        RequiredMomentSource source;
        NumberStyle style;
        const char* text;
    };
    const Case cases[] = {
        {RequiredMomentSource::Curvature, kComma,
         "O momento de cálculo exigido pela norma é Md = 1234,57 KN.m (curvatura aproximada, "
         "item 15.8.3.3.2), maior que o Md informado = 1000,00 KN.m."},
        {RequiredMomentSource::Stiffness, kPoint,
         "O momento de cálculo exigido pela norma é Md = 1234.57 KN.m (rigidez κ aproximada, "
         "item 15.8.3.3.3), maior que o Md informado = 1000.00 KN.m."},
        {RequiredMomentSource::MinimumMoment, kComma,
         "O momento de cálculo exigido pela norma é Md = 1234,57 KN.m (momento mínimo de 1ª "
         "ordem, item 11.3.3.4.3), maior que o Md informado = 1000,00 KN.m."},
        {RequiredMomentSource::EndMoment, kComma,
         "O momento de cálculo exigido pela norma é Md = 1234,57 KN.m (momento de 1ª ordem "
         "M1d,A, item 15.8.2), maior que o Md informado = 1000,00 KN.m."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(requiredMomentQuestion(c.source, 1234.567, 1000, "KN.m", c.style), c.text);
}

// Item 11.3.3.4.3 in both directions, as the run designs with it: the
// bending plane takes the larger of γn·|Md| and M1d,min with the sign of Md,
// the direction of the base its minimum alone; nothing without compression
// or with the rule cleared.
TEST(MinimumMoments, BothDirectionsSignsAndTies) {
    struct Case {
        const char* name;
        double nd, md;
        bool applied;
        double design, base;
        bool governs;
    };
    // 20 × 50: M1d,min = Nd · 3,0 cm, M1d,min,b = Nd · 2,1 cm.
    const Case cases[] = {
        {"typed moment larger", 40000, 1e6, true, 1e6, 84000, false},
        {"minimum governs, sign kept", 140000, -27500, true, -420000, 294000, true},
        {"nil Md takes +", 140000, 0, true, 420000, 294000, true},
        {"typed equal to the minimum is its own", 40000, 120000, true, 120000, 84000, false},
        {"typed a binary artefact below", 40000, 120000 - 1e-7, true, 120000 - 1e-7, 84000, false},
        {"rule cleared", 140000, 27500, false, 27500, 0, false},
        {"tension", -50000, 1000, true, 1000, 0, false},
        {"no force", 0, 0, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MinimumMoments m = minimumMoments(c.nd, c.md, 50, 20, c.applied);
        EXPECT_DOUBLE_EQ(m.design_kgfcm, c.design);
        EXPECT_DOUBLE_EQ(m.base_kgfcm, c.base);
        EXPECT_EQ(m.governs, c.governs);
        if (c.applied && c.nd > 0) {
            EXPECT_DOUBLE_EQ(m.m1d_min_kgfcm, minimumFirstOrderMoment_kgfcm(c.nd, 50));
            EXPECT_DOUBLE_EQ(m.m1d_min_base_kgfcm, minimumFirstOrderMoment_kgfcm(c.nd, 20));
        }
    }
}
