// Published worked examples. The assertions are the exact values of the
// formulas (to 0,1 %); the values the books print, rounded or truncated on the
// way, are in the comments.
#include "SlendernessFixture.h"

namespace {

// Carvalho & Pinheiro, "Cálculo e detalhamento de estruturas usuais de
// concreto armado" vol. 2 (2009), example 5.3: Base 30, Altura 12 (bending in
// the 12 cm direction), C20, Nd typed 280 kN times the γn 1,35 of a 12 cm
// section, Md 0 with M1d,A empty, le 290 cm, le 308 cm in the direction of
// the base.
SlendernessInput carvalhoPinheiro53() {
    return bookColumn(30, 12, 20, 280 * 1.35, 0, 290, 308);
}

// Bastos, "Pilares de concreto armado" (UNESP, 2017), example 15.2.2: Base 50,
// Altura 20, C20, Nd 1500 kN (γn 1 for 20 cm), Md 0 with M1d,A empty, le 280 cm
// (also taken in the direction of the base).
SlendernessInput bastos1522() {
    return bookColumn(50, 20, 20, 1500, 0, 280, 280);
}

struct MethodCase {
    SecondOrderMethod method;
    RequiredMomentSource source;
};
const MethodCase kMethods[] = {
    {SecondOrderMethod::ApproximateCurvature, RequiredMomentSource::Curvature},
    {SecondOrderMethod::ApproximateStiffness, RequiredMomentSource::Stiffness},
};

} // namespace

TEST(CarvalhoPinheiroExample53, BendingPlaneByBothMethods) {
    for (const auto& [method, source] : kMethods) {
        SlendernessInput in = carvalhoPinheiro53();
        in.method = method;
        const SlendernessResult r = checkSlenderness(in, kComma);
        SCOPED_TRACE(static_cast<int>(method));
        EXPECT_WITHIN_01(r.le_cm, 290);
        EXPECT_WITHIN_01(kNcm(r.m1d_min_kgfcm), 703.08); // [680,4: e1,min truncated to 1,8 cm]
        EXPECT_WITHIN_01(r.lambda, 83.72);               // [84]
        EXPECT_WITHIN_01(r.lambda_1, 35);
        EXPECT_WITHIN_01(r.alpha_b, 1.0); // the minimum stands for M1d,A = 0
        EXPECT_EQ(r.e1_cm, 0.0);
        EXPECT_WITHIN_01(r.nu, 0.735);
        EXPECT_WITHIN_01(r.inverse_radius_per_cm, 3.3738e-4);
        EXPECT_WITHIN_01(r.e2_cm, 2.837); // [2,8]
        EXPECT_WITHIN_01(kNcm(r.md_tot_curvature_kgfcm), 1775.6);
        // Their closed form with e1 and λ rounded gives e = 4,72 cm.
        EXPECT_WITHIN_01(kNcm(r.md_tot_kappa_kgfcm), 1805.0);
        EXPECT_TRUE(r.needs_second_order);
        EXPECT_TRUE(r.method_applies);
        EXPECT_EQ(r.required_source, source);
        EXPECT_WITHIN_01(kNcm(r.md_required_kgfcm),
                         method == SecondOrderMethod::ApproximateCurvature ? 1775.6 : 1805.0);
        EXPECT_TRUE(requiredMomentExceedsTyped(r.md_required_kgfcm, in.md_kgfcm));
    }
}

TEST(CarvalhoPinheiroExample53, SecondOrderAlsoNeededInTheBaseDirection) {
    const SlendernessResult r = checkSlenderness(carvalhoPinheiro53(), kComma);
    EXPECT_WITHIN_01(r.other_direction.le_cm, 308);
    EXPECT_WITHIN_01(r.other_direction.lambda, 35.56); // just above 35
    EXPECT_WITHIN_01(r.other_direction.lambda_1, 35);
    EXPECT_TRUE(r.other_direction.needs_second_order);
    EXPECT_TRUE(r.other_direction.method_applies);
    // From its minimum 378 (1,5 + 0,03 · 30) = 907,2 kN·cm, with 1/r = 0,005 /
    // (30 (0,735 + 0,5)) and le 308 cm.
    EXPECT_WITHIN_01(kNcm(r.other_direction.m1d_min_kgfcm), 907.2);
    EXPECT_WITHIN_01(kNcm(r.other_direction.md_tot_kgfcm), 1391.1);
    SlendernessInput kappa = carvalhoPinheiro53();
    kappa.method = SecondOrderMethod::ApproximateStiffness;
    const SlendernessResult k = checkSlenderness(kappa, kComma);
    EXPECT_EQ(
        k.other_direction.md_tot_kgfcm,
        totalMomentByStiffness_kgfcm(1, *k.other_direction.m1d_min_kgfcm, kappa.nd_kgf, 308, 30));
}

// The notices an engineer reads for this column, word for word, with either
// decimal separator.
TEST(CarvalhoPinheiroExample53, NoticesInBothSeparators) {
    struct Expected {
        NoticeKind kind;
        const char* comma;
        const char* point;
        const char* item;
    };
    const Expected expected[] = {
        {NoticeKind::MinimumMomentGoverns,
         "|M1d,A| menor que o momento mínimo M1d,min = Nd (1,5 + 0,03 h) cm: M1d,min toma o "
         "lugar de M1d,A e αb = 1,00.",
         "|M1d,A| menor que o momento mínimo M1d,min = Nd (1.5 + 0.03 h) cm: M1d,min toma o "
         "lugar de M1d,A e αb = 1.00.",
         "Item 11.3.3.4.3 da NBR 6118:2003"},
        {NoticeKind::SecondOrderNeeded,
         "λ = 83,72 > λ1 = 35,00: os efeitos locais de 2ª ordem devem ser considerados.",
         "λ = 83.72 > λ1 = 35.00: os efeitos locais de 2ª ordem devem ser considerados.",
         "Item 15.8.2 da NBR 6118:2003"},
        {NoticeKind::OtherDirectionNeeded,
         "Na direção da Base, λ = 35,56 > λ1 = 35,00: os efeitos locais de 2ª ordem são "
         "considerados a partir de M1d,min nessa direção.",
         "Na direção da Base, λ = 35.56 > λ1 = 35.00: os efeitos locais de 2ª ordem são "
         "considerados a partir de M1d,min nessa direção.",
         "Item 15.8.2 da NBR 6118:2003"},
    };
    for (const NumberStyle style : {kComma, kPoint}) {
        const SlendernessResult r = checkSlenderness(carvalhoPinheiro53(), style);
        ASSERT_EQ(r.notices.size(), std::size(expected));
        for (std::size_t i = 0; i < std::size(expected); ++i) {
            EXPECT_EQ(r.notices[i].kind, expected[i].kind) << i;
            EXPECT_EQ(r.notices[i].text,
                      style.decimal == ',' ? expected[i].comma : expected[i].point);
            EXPECT_EQ(r.notices[i].item, expected[i].item);
        }
    }
}

TEST(BastosExample1522, BendingPlaneByBothMethods) {
    for (const auto& [method, source] : kMethods) {
        SlendernessInput in = bastos1522();
        in.method = method;
        const SlendernessResult r = checkSlenderness(in, kComma);
        SCOPED_TRACE(static_cast<int>(method));
        EXPECT_WITHIN_01(kNcm(r.m1d_min_kgfcm), 3150);
        EXPECT_WITHIN_01(r.lambda, 48.50); // [48,4]
        EXPECT_WITHIN_01(r.lambda_1, 35);
        EXPECT_WITHIN_01(r.alpha_b, 1.0);
        EXPECT_WITHIN_01(r.nu, 1.05);
        EXPECT_WITHIN_01(r.inverse_radius_per_cm, 1.6129e-4);
        EXPECT_WITHIN_01(kNcm(r.md_tot_curvature_kgfcm), 5046.8); // [5047]
        EXPECT_WITHIN_01(kNcm(r.md_tot_kappa_kgfcm), 4779.4);     // [4771]
        EXPECT_EQ(r.required_source, source);
        EXPECT_WITHIN_01(kNcm(r.md_required_kgfcm),
                         method == SecondOrderMethod::ApproximateCurvature ? 5046.8 : 4779.4);
    }
}

TEST(BastosExample1522, NoSecondOrderInTheBaseDirection) {
    const SlendernessResult r = checkSlenderness(bastos1522(), kComma);
    EXPECT_WITHIN_01(r.other_direction.lambda, 19.40);
    EXPECT_FALSE(r.other_direction.needs_second_order);
    EXPECT_FALSE(hasNotice(r, NoticeKind::OtherDirectionNeeded));
    EXPECT_WITHIN_01(kNcm(r.other_direction.m1d_min_kgfcm), 4500); // 1500 (1,5 + 0,03 · 50)
    EXPECT_FALSE(r.other_direction.md_tot_kgfcm);
}

// The question that offers Md,req, for the first example in the program's
// kN·cm: Md = 0 was typed.
TEST(CarvalhoPinheiroExample53, QuestionText) {
    const SlendernessResult r = checkSlenderness(carvalhoPinheiro53(), kComma);
    ASSERT_TRUE(r.md_required_kgfcm && r.required_source);
    EXPECT_EQ(
        requiredMomentQuestion(*r.required_source, *kNcm(r.md_required_kgfcm), 0, "KN.cm", kComma),
        "O momento de cálculo exigido pela norma é Md = 1775,61 KN.cm (curvatura "
        "aproximada, item 15.8.3.3.2), maior que o Md informado = 0,00 KN.cm.");
}
