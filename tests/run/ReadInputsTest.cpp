/*
 * Checks how the text of the form becomes the numbers of the design state, and which texts are
 * refused. The tests fill a fresh form, call readInputs to convert and limit the values, and then,
 * where refusal is the subject, checkInputs, which judges what was read. The value of d' is
 * settled and checked by separate steps, tested on a state set by hand. Messages are collected by
 * the test dialogs, so a test can count them and compare their text.
 */
#include "run/ReadInputs.h"
#include "model/Flags.h"
#include "run/InputChecks.h"
#include "support/TestDialogs.h"

#include <gtest/gtest.h>

namespace {
// The context works on the four members above it, so a test edits the form through x.f and sees
// the result in x.s. It stands last because members are initialised in the order of declaration.
struct Fixture {
    DesignState s;
    FormState f;
    TestDialogs d;
    FixedTextMeasure m;
    RunContext r{s, f, d, m, kComma};
};
} // namespace

// The order shows in the bar limit: the typed 8 would give (8 - 6) / 5 + 1 = 1.4, less than the
// two bars a face needs. The raised side is written back to the box as well as to the state.
TEST(InputReading, SmallSideRaisedBeforeTheLimitsAreComputed) {
    Fixture x;
    x.f.base.text = "8";
    readInputs(x.r);
    EXPECT_EQ(x.f.base.text, "12");
    EXPECT_EQ(x.s.in.Base, 12);
    EXPECT_EQ(x.s.in.MaxBarsOnBase, 2); // (12 - 6) / 5 + 1 = 2.2
}

// The limit of a face is (side - 6) / 5 + 1, rounded to the nearest whole number on the base but
// down on the height. A count above its limit is rewritten in the box, and a smaller one is left
// alone.
TEST(InputReading, BarCountsCutToWhatFitsOnTheFaces) {
    struct Case {
        const char *base, *height, *text4, *text5;
        int maxBase;
        double maxHeight;
        const char *out4, *out5;
    };
    // In the last row 900 bars are within both computed limits and are still cut to 500, so a
    // fixed ceiling applies besides the geometric one.
    const Case cases[] = {
        {"20", "50", "6", "12", 4, 9, "4", "9"}, // 3.8 -> 4 (nearest), 9.8 -> 9 (down)
        {"14", "14", "3", "3", 3, 2, "3", "2"},  // 2.6 -> 3 on the base, 2 on the height
        {"20", "50", "2", "4", 4, 9, "2", "4"},  // nothing to cut
        {"9999", "9999", "900", "900", 2000, 1999, "500", "500"}, // 1999.6 either way
    };
    for (const auto& c : cases) {
        Fixture x;
        x.f.base.text = c.base;
        x.f.height.text = c.height;
        x.f.barsAlongBase.text = c.text4;
        x.f.barsAlongHeight.text = c.text5;
        readInputs(x.r);
        EXPECT_EQ(x.s.in.MaxBarsOnBase, c.maxBase) << c.base;
        EXPECT_EQ(x.s.in.MaxBarsOnHeight, c.maxHeight) << c.height;
        EXPECT_EQ(x.f.barsAlongBase.text, c.out4) << c.base;
        EXPECT_EQ(x.f.barsAlongHeight.text, c.out5) << c.height;
    }
}

// The state holds kgf and cm: 1 kN counts as 100 kgf, so the 400 kN of the default form become
// 40000 and its 10000 kN·cm become 1000000.
TEST(InputReading, ConvertsWithTheUnitBoxes) {
    Fixture x;
    readInputs(x.r);
    EXPECT_EQ(x.s.in.Nd, 40000);
    EXPECT_EQ(x.s.in.Md, 1000000);
    EXPECT_EQ(x.s.in.Fck, 200);
    EXPECT_EQ(x.s.in.Es, 2100000);
    EXPECT_EQ(x.s.in.GammaC, 1.5);
    EXPECT_EQ(x.s.in.GammaS, 1.15);
    EXPECT_EQ(x.s.in.Precision, 0.0001);
    EXPECT_EQ(x.s.in.MaxAggregate, 1);
    EXPECT_EQ(x.s.det.MaxBarIndex, 11);
    EXPECT_EQ(x.s.det.MaxStirrupIndex, 4);
    EXPECT_EQ(x.s.drw.DrawOriginX, 6020);
    EXPECT_EQ(x.s.drw.DrawOriginY, 1820);
    EXPECT_TRUE(x.d.messages.empty());
    EXPECT_NE(x.s.run.InputErrorFlag, Flag::Yes);
}

// Both limits are inclusive and apply after conversion to MPa, the unit the message shows: 2
// kN/cm² is exactly 20 MPa and passes, while 20 kgf/mm² is 200 MPa and is refused.
TEST(InputReading, FckLimitsAndMessages) {
    struct Case {
        const char* value;
        const char* unit;
        const char* message; // "" when accepted
    };
    const Case cases[] = {
        {"25", "N/mm2", ""},
        {"2", "KN/cm2", ""},
        {"20", "MPa", ""},
        {"50", "MPa", ""},
        {"19.9", "MPa", "Fck = 19,9 , inferior a 20 Mpa (valor mínimo para pilares)."},
        {"15", "MPa", "Fck = 15 , inferior a 20 Mpa (valor mínimo para pilares)."},
        {"50.5", "MPa", "Fck = 50,5 , maior que 50 Mpa (valor máximo abrangido pela norma)."},
        {"20", "Kgf/mm2", "Fck = 200 , maior que 50 Mpa (valor máximo abrangido pela norma)."},
    };
    for (const auto& c : cases) {
        Fixture x;
        x.f.fck.text = c.value;
        x.f.fckUnit = c.unit;
        readInputs(x.r);
        if (*c.message == 0) {
            EXPECT_TRUE(x.d.messages.empty()) << c.value << " " << c.unit;
            continue;
        }
        ASSERT_EQ(x.d.messages.size(), 1u) << c.value;
        EXPECT_EQ(x.d.messages[0].text, c.message);
        EXPECT_EQ(x.d.messages[0].item, "Item 8.2.1 do Projeto de revisão da NB1 / 2001");
        EXPECT_EQ(x.s.run.InputErrorFlag, Flag::Yes);
        // A value outside the limits sets the error flag but does not end the reading, unlike a
        // zero fck.
        EXPECT_EQ(x.s.in.Es, 2100000) << "the other inputs are still read";
    }
}

TEST(InputReading, ZeroFckStopsReadingAndKeepsThePreviousValues) {
    Fixture x;
    // This first reading supplies the values that must survive: the second stops at fck, so
    // neither the 9 nor the 0.5 reaches the state.
    readInputs(x.r);
    x.f.fck.text = "0";
    x.f.gammaC.text = "9";
    x.f.otherValues.precision.text = "0.5";
    readInputs(x.r);
    ASSERT_EQ(x.d.messages.size(), 1u);
    EXPECT_EQ(x.d.messages[0].text, "Fck deve ser diferente de zero");
    EXPECT_EQ(x.d.messages[0].item, "");
    EXPECT_EQ(x.s.in.GammaC, 1.5);
    EXPECT_EQ(x.s.in.Precision, 0.0001);
}

// Typed numbers use the point even though the context shows numbers with a comma. Reading stops at
// the comma, which leaves 1 from "1,15" and 0 from "0,0001".
TEST(InputReading, CommaReadsAsTheEndOfTheNumber) {
    Fixture x;
    x.f.gammaS.text = "1,15";
    x.f.otherValues.precision.text = "0,0001";
    readInputs(x.r);
    EXPECT_EQ(x.s.in.GammaS, 1);
    EXPECT_EQ(x.s.in.Precision, 0);
}

// With automatic d', the first pass starts from 3.0 whatever the box shows, and a repeated pass
// keeps the value already in the state. With typed d', the first pass takes the box.
TEST(SettleDPrime, AutomaticOrTyped) {
    Fixture x;
    x.f.dPrime.text = "4.125";
    settleDPrime(x.r, PassKind::First);
    EXPECT_EQ(x.s.in.DPrime, 3.0);
    x.s.in.DPrime = 4.0;
    settleDPrime(x.r, PassKind::Repeat);
    EXPECT_EQ(x.s.in.DPrime, 4.0) << "the cover procedure's d' is kept in a repeated pass";
    x.f.setAutomaticDPrime(0);
    settleDPrime(x.r, PassKind::First);
    EXPECT_EQ(x.s.in.DPrime, 4.125);
}

// A typed d' moved by a cover fix is taken in the repeated pass as the box
// shows it, five decimals, not from the box itself.
TEST(SettleDPrime, RepeatedPassTakesTheFixedDPrimeAsShown) {
    Fixture x;
    x.f.setAutomaticDPrime(0);
    x.f.dPrime.text = "3";
    // At five decimals 4.1234567 rounds up to 4.12346; the differing 3 in the box shows which of
    // the two was used.
    x.s.in.DPrime = 4.1234567;
    settleDPrime(x.r, PassKind::Repeat);
    EXPECT_EQ(x.s.in.DPrime, 4.12346);
    EXPECT_EQ(x.f.dPrime.text, "3");
}

// Each case spoils one box and expects exactly one message. An empty box and a word get the same
// refusal as a typed zero, and 400 nines exceed the range of a double, hence "grande demais".
TEST(InputChecks, ValuesTheAnalysisCannotUse) {
    struct Case {
        const char* what;
        void (*change)(FormState&);
        const char* message;
    };
    const Case cases[] = {
        {"gamma c", [](FormState& f) { f.gammaC.text = "0"; },
         "O valor de γc deve ser maior que zero."},
        {"gamma s", [](FormState& f) { f.gammaS.text = ""; },
         "O valor de γs deve ser maior que zero."},
        {"Es", [](FormState& f) { f.es.text = "abc"; }, "O valor de Es deve ser maior que zero."},
        {"precision", [](FormState& f) { f.otherValues.precision.text = "0"; },
         "O valor de Precisão (Outros valores) deve ser maior que zero."},
        {"length", [](FormState& f) { f.length.text = "0"; },
         "O valor de Comprimento (cm) deve ser maior que zero."},
        {"one bar", [](FormState& f) { f.barsAlongBase.text = "1"; },
         "O número de barras nas faces (Base) deve ser no mínimo 2."},
        {"huge", [](FormState& f) { f.nd.text = std::string(400, '9'); },
         "O valor de Nd é grande demais."},
        {"coarse precision", [](FormState& f) { f.otherValues.precision.text = "0.002"; },
         "O valor de Precisão (Outros valores) deve estar entre 0 e 0,001; o valor padrão é "
         "0,0001."},
        {"force unit", [](FormState& f) { f.forceUnit = "libras"; },
         "A unidade \"libras\" de Nd não é conhecida; escolha uma unidade da lista."},
        {"modulus unit", [](FormState& f) { f.esUnit = "psi"; },
         "A unidade \"psi\" de Es não é conhecida; escolha uma unidade da lista."},
        {"steel", [](FormState& f) { f.steelClass = "Aço CA-75"; },
         "O aço \"Aço CA-75\" não é conhecido; escolha um aço da lista."},
        {"class", [](FormState& f) { f.exposureClass = "V"; },
         "A classe de agressividade ambiental \"V\" não é conhecida; escolha uma classe da "
         "lista."},
        {"preset stirrup",
         [](FormState& f) {
             // The preset has to be selected first, since its diameter is not judged otherwise.
             f.setStirrupPreset(true);
             f.presetStirrupDiameter = "0 mm";
         },
         "O estribo pré-definido \"0 mm\" não é conhecido; escolha um estribo da lista."},
    };
    for (const auto& c : cases) {
        Fixture x;
        c.change(x.f);
        readInputs(x.r);
        // No message may exist yet, which proves that the one found below comes from checkInputs
        // and not from the reading.
        ASSERT_TRUE(x.d.messages.empty()) << c.what;
        checkInputs(x.r);
        ASSERT_EQ(x.d.messages.size(), 1u) << c.what;
        EXPECT_EQ(x.d.messages[0].text, c.message);
        EXPECT_EQ(x.s.run.InputErrorFlag, Flag::Yes);
    }
}

TEST(InputChecks, PresetStirrupTextMattersOnlyWhenPresetIsSelected) {
    Fixture x;
    x.f.presetStirrupDiameter = "0 mm"; // "Mais econômico" is selected
    readInputs(x.r);
    checkInputs(x.r);
    EXPECT_TRUE(x.d.messages.empty());
    EXPECT_NE(x.s.run.InputErrorFlag, Flag::Yes);
}

// Accepted with its sign, which the end moments of the second-order check
// are read against; the zone rules take its magnitude.
TEST(InputChecks, NegativeMomentKeepsItsSign) {
    Fixture x;
    x.f.md.text = "-10000";
    readInputs(x.r);
    checkInputs(x.r);
    EXPECT_TRUE(x.d.messages.empty());
    // The factor of 100 from kN·cm to kgf·cm leaves the sign alone.
    EXPECT_EQ(x.s.in.Md, -1000000);
}

// Half the smaller side is 20 / 2 = 10, so 9.99 passes and 10 itself does not; zero and negative
// values are refused too. Each refusal gives one message.
TEST(DPrimeCheck, StrictlyInsideHalfTheSmallerSide) {
    const std::pair<double, bool> cases[] = {
        {0, false}, {-1, false}, {9.99, true}, {10, false}, {3, true}};
    for (const auto& [d, ok] : cases) {
        Fixture x;
        x.s.in.Base = 20;
        x.s.in.Height = 50;
        x.s.in.DPrime = d;
        EXPECT_EQ(checkDPrime(x.r), ok) << d;
        EXPECT_EQ(x.d.messages.size(), ok ? 0u : 1u) << d;
    }
}

// The upper limit belongs to the accepted range: 0.001 passes here, while 0.002 is refused in the
// table above.
TEST(InputChecks, CoarsestAcceptedPrecisionPasses) {
    Fixture x;
    x.f.otherValues.precision.text = "0.001";
    readInputs(x.r);
    checkInputs(x.r);
    EXPECT_TRUE(x.d.messages.empty());
}

// The overflow is reported by the reading itself, without checkInputs, and replaces the message
// about the 50 MPa limit, which would have to print the value.
TEST(InputReading, InfiniteFckNamesTheBoxInsteadOfShowingInf) {
    Fixture x;
    x.f.fck.text = std::string(400, '9');
    readInputs(x.r);
    ASSERT_EQ(x.d.messages.size(), 1u);
    EXPECT_EQ(x.d.messages[0].text, "O valor de Fck é grande demais.");
}

TEST(readSecondOrderInputs, EmptyBoxesAreEmptyAndMomentsTakeTheUnitOfMd) {
    Fixture x;
    x.f.momentUnit = "KN.m";
    readInputs(x.r);
    // This refers to the state itself, not to a copy, so its checks must come before the second
    // reading overwrites it.
    const SecondOrderInputs& empty = x.s.in.SecondOrder;
    EXPECT_FALSE(empty.Enabled);
    EXPECT_FALSE(empty.Le || empty.LeBase || empty.M1dA || empty.M1dB);
    EXPECT_EQ(empty.Method, SecondOrderMethod::ApproximateCurvature);
    // 1 kN·m is 100 kN·cm, hence 10000 kgf·cm; the end moments below follow it, -12.5 giving
    // -125000.
    EXPECT_EQ(empty.MomentUnitFactor, 10000);

    SecondOrderForm& g = x.f.secondOrder;
    g.verify.value = 1;
    g.le.text = "290";
    // Spaces around a number are accepted, unlike other text beside it.
    g.leBase.text = " 308.5 ";
    g.m1dA.text = "-12.5";
    g.m1dB.text = "7";
    g.transverseLoad.value = 1;
    g.setStiffness(true);
    readInputs(x.r);
    const SecondOrderInputs& in = x.s.in.SecondOrder;
    EXPECT_TRUE(in.Enabled);
    EXPECT_EQ(in.Le, 290);
    EXPECT_EQ(in.LeBase, 308.5);
    EXPECT_EQ(in.M1dA, -125000);
    EXPECT_EQ(in.M1dB, 70000);
    EXPECT_TRUE(in.TransverseLoad);
    EXPECT_EQ(in.Method, SecondOrderMethod::ApproximateStiffness);
    EXPECT_TRUE(in.Unreadable.empty());
}

// These boxes must be a number as a whole: "22,5" is left without a value, where the comma in
// other boxes would just end the number. The texts are reported although the verification was not
// switched on, in the order le, then M1d,B.
TEST(readSecondOrderInputs, TextThatIsNoNumberIsNamedNotReadAsItsLeadingNumber) {
    FormState f;
    f.secondOrder.le.text = "290cm";
    f.secondOrder.m1dB.text = "22,5";
    const SecondOrderInputs in = readSecondOrderInputs(f, 100);
    EXPECT_FALSE(in.Le);
    EXPECT_FALSE(in.M1dB);
    ASSERT_EQ(in.Unreadable.size(), 2u);
    EXPECT_EQ(in.Unreadable[0], "le = \"290cm\" não é um número (o separador decimal é o ponto): "
                                "os efeitos de 2ª ordem não foram verificados.");
    // Searching backwards from position 0 can only match at the start, so this compares the
    // beginning of the message and leaves the rest open.
    EXPECT_EQ(in.Unreadable[1].rfind("M1d,B = \"22,5\" não é um número", 0), 0u);
}
