// The optional "chave=valor" lines after the 39 of a values file: a file of
// the initial states stays the 39 lines alone, every key goes and comes back,
// unknown keys survive a save, and an old file brings the initial states.
#include "files/Cp1252.h"
#include "files/InputFile.h"
#include "run/InputLoading.h"
#include "support/TestDialogs.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
struct Fixture {
    DesignState s;
    FormState f;
    TestDialogs d;
    FixedTextMeasure m;
    RunContext r{s, f, d, m, kPoint};
};

// The 39 lines of the initial states, as the program writes them.
std::string initialLines() {
    return inputFileLines(FormState{});
}

// What a save writes after the 39 lines.
std::string optionalPart(const FormState& f) {
    return inputFileLines(f).substr(initialLines().size());
}

std::string lf(std::string text) {
    std::string out;
    for (char c : text)
        if (c != '\r') out += c;
    return out;
}
} // namespace

TEST(OptionalLines, EachKeyIsWrittenOnlyAwayFromItsInitialStateAndReadBack) {
    struct Case {
        const char* what;
        std::function<void(FormState&)> set;
        const char* written;
    };
    const Case cases[] = {
        {"initial states", [](FormState&) {}, ""},
        {"le", [](FormState& f) { f.secondOrder.le.text = "290"; }, "le=290\r\n"},
        {"le in the direction of the base",
         [](FormState& f) { f.secondOrder.leBase.text = "308.5"; }, "le_base=308.5\r\n"},
        {"end moments",
         [](FormState& f) {
             f.secondOrder.m1dA.text = "-1500";
             f.secondOrder.m1dB.text = "750.25";
         },
         "m1da=-1500\r\nm1db=750.25\r\n"},
        {"transverse load", [](FormState& f) { f.secondOrder.transverseLoad.value = 1; },
         "carga_transversal=1\r\n"},
        {"check on", [](FormState& f) { f.secondOrder.verify.value = 1; },
         "verificar_2a_ordem=1\r\n"},
        {"stiffness method", [](FormState& f) { f.secondOrder.setStiffness(true); },
         "metodo=kappa\r\n"},
        // Ticked at first: written only when cleared.
        {"minimum moment cleared", [](FormState& f) { f.secondOrder.minimumMoment.value = 0; },
         "momento_minimo=0\r\n"},
        {"identification",
         [](FormState& f) {
             f.identification.obra = "Edifício São João";
             f.identification.pilar = "P12";
             f.identification.pavimento = "Térreo = 1º";
         },
         "obra=Edifício São João\r\npilar=P12\r\npavimento=Térreo = 1º\r\n"},
        {"art", [](FormState& f) { f.identification.art = "SP 2024-0012345"; },
         "art=SP 2024-0012345\r\n"},
        {"bar list options",
         [](FormState& f) {
             f.barList.stirrupSteel = "CA-50";
             f.barList.lap.value = 0;
             f.barList.withLosses.value = 1; // a way of looking, not kept
         },
         "aco_estribos=CA-50\r\nemenda=0\r\n"},
        // Blank texts are empty boxes; a value never breaks its line.
        {"blank and broken texts",
         [](FormState& f) {
             f.secondOrder.le.text = "   ";
             f.identification.obra = "Bloco\r\nA";
         },
         "obra=Bloco  A\r\n"},
        // Known keys in their fixed order, whatever order they were set in.
        {"every key",
         [](FormState& f) {
             f.identification.pavimento = "2";
             f.secondOrder.setStiffness(true);
             f.secondOrder.verify.value = 1;
             f.secondOrder.m1dB.text = "1";
             f.secondOrder.le.text = "250";
             f.secondOrder.minimumMoment.value = 0;
         },
         "le=250\r\nm1db=1\r\nverificar_2a_ordem=1\r\nmetodo=kappa\r\nmomento_minimo=0\r\n"
         "pavimento=2\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture a;
        c.set(a.f);
        EXPECT_EQ(optionalPart(a.f), c.written);
        const std::string bytes = utf8ToCp1252(inputFileLines(a.f));
        const std::string head = utf8ToCp1252(initialLines());
        EXPECT_EQ(bytes.substr(0, head.size()), head) << "the 39 lines are untouched";

        Fixture b;
        ASSERT_TRUE(loadInputBytes(b.r, bytes).ok);
        EXPECT_EQ(inputFileLines(b.f), inputFileLines(a.f));
    }
}

TEST(OptionalLines, ReadWithLfCaseAndBlanksAndOddValues) {
    const std::string file = lf(initialLines()) +
                             "LE = 290\n"
                             "Verificar_2a_Ordem=True\n"
                             "metodo=KAPPA\n"
                             "carga_transversal=talvez\n" // none of the flag values: initial state
                             "m1da=\n"                    // empty: the default
                             "texto sem chave\n"          // no "chave=valor": dropped
                             "\n"
                             "m1db=10\n"
                             "m1db=20\n" // the last one holds
                             "Momento_Minimo=False\n"
                             "aco_estribos=ca-50\n"
                             "emenda=False\n";
    Fixture x;
    ASSERT_TRUE(loadInputBytes(x.r, utf8ToCp1252(file)).ok);
    const SecondOrderForm& g = x.f.secondOrder;
    EXPECT_EQ(g.le.text, "290");
    EXPECT_EQ(g.verify.value, 1);
    EXPECT_TRUE(g.stiffness.value);
    EXPECT_FALSE(g.curvature.value);
    EXPECT_EQ(g.transverseLoad.value, 0);
    EXPECT_EQ(g.m1dA.text, "");
    EXPECT_EQ(g.m1dB.text, "20");
    EXPECT_EQ(g.minimumMoment.value, 0);
    EXPECT_TRUE(x.f.extraLines.empty());
    EXPECT_EQ(x.f.barList.stirrupSteel, "CA-50");
    EXPECT_EQ(x.f.barList.lap.value, 0);
    EXPECT_EQ(optionalPart(x.f), "le=290\r\nm1db=20\r\nverificar_2a_ordem=1\r\nmetodo=kappa\r\n"
                                 "momento_minimo=0\r\naco_estribos=CA-50\r\nemenda=0\r\n");
    // A steel that is none of the two keeps the initial CA-60.
    Fixture y;
    ASSERT_TRUE(loadInputBytes(y.r, utf8ToCp1252(initialLines() + "aco_estribos=CA-25\r\n")).ok);
    EXPECT_EQ(y.f.barList.stirrupSteel, "CA-60");
}

TEST(OptionalLines, UnknownKeysAreKeptInTheirOrderAfterTheKnownOnes) {
    const std::string file = initialLines() + "relatorio_cor=azul\r\n"
                                              "le=300\r\n"
                                              "Z=1=2\r\n"
                                              "nota=Concreto usinado, slump 10±2 cm\r\n";
    Fixture x;
    ASSERT_TRUE(loadInputBytes(x.r, utf8ToCp1252(file)).ok);
    EXPECT_EQ(optionalPart(x.f), "le=300\r\nrelatorio_cor=azul\r\nZ=1=2\r\n"
                                 "nota=Concreto usinado, slump 10±2 cm\r\n");
}

// A carriage return inside an optional line is read as the blank a save
// writes, so saving what was loaded and loading it again changes nothing.
TEST(OptionalLines, StrayCarriageReturnsSurviveASaveAndALoad) {
    const std::string file = initialLines() + "\r= 0 \r\n" + "obra=Edif\rício A\r\n";
    Fixture x;
    ASSERT_TRUE(loadInputBytes(x.r, utf8ToCp1252(file)).ok);
    const std::string saved = inputFileLines(x.f);
    Fixture y;
    ASSERT_TRUE(loadInputBytes(y.r, utf8ToCp1252(saved)).ok);
    EXPECT_EQ(inputFileLines(y.f), saved);
    EXPECT_EQ(y.f.extraLines, x.f.extraLines);
    EXPECT_EQ(y.f.identification.obra, "Edif ício A");
}

TEST(OptionalLines, OldFileLoadsWithTheInitialStates) {
    Fixture x;
    x.f.secondOrder.verify.value = 1;
    x.f.secondOrder.le.text = "290";
    x.f.secondOrder.setStiffness(true);
    x.f.identification.pilar = "P1";
    x.f.secondOrder.minimumMoment.value = 0;
    x.f.extraLines = {"cor=azul"};
    // 39 lines and nothing else, as every earlier version wrote them.
    ASSERT_TRUE(loadInputBytes(x.r, utf8ToCp1252(initialLines())).ok);
    EXPECT_EQ(inputFileLines(x.f), initialLines());
    EXPECT_EQ(x.f.secondOrder.verify.value, 0);
    EXPECT_TRUE(x.f.secondOrder.curvature.value);
    EXPECT_EQ(x.f.secondOrder.minimumMoment.value, 1) << "an older file applies the minimum";
    EXPECT_EQ(x.f.identification.pilar, "");
}

TEST(OptionalLines, ShortFileChangesNoOptionalControl) {
    Fixture x;
    x.f.secondOrder.verify.value = 1;
    x.f.identification.obra = "Obra";
    EXPECT_FALSE(loadInputBytes(x.r, "verificar_2a_ordem=0\r\nle=10\r\n").ok);
    EXPECT_EQ(x.f.secondOrder.verify.value, 1);
    EXPECT_EQ(x.f.secondOrder.le.text, "");
    EXPECT_EQ(x.f.identification.obra, "Obra");
}
