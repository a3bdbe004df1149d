// The load combinations in the controls, in a values file and pasted from a
// spreadsheet: row 1 is the window's Nd and Md, the others go and come back in
// their order, and what cannot be read is refused whole with where it is.
#include "model/Combinations.h"
#include "files/Cp1252.h"
#include "files/InputFile.h"
#include "run/InputLoading.h"
#include "support/TestDialogs.h"

#include <gtest/gtest.h>

namespace {
// r comes last because it is built from the four members above it; loading through r changes f.
struct Fixture {
    DesignState s;
    FormState f;
    TestDialogs d;
    FixedTextMeasure m;
    RunContext r{s, f, d, m, kPoint};
};

// The lines of an untouched form, 39 of them; the line numbers expected in the messages below
// count on from there.
std::string initialLines() {
    return inputFileLines(FormState{});
}

// What follows the fixed lines. The cut is by length, so it holds only while those lines are as
// long as the initial ones: the rows used here keep Nd at 400 and Md at 10000, and an Nd of 1020
// would shift it by one character.
std::string optionalPart(const FormState& f) {
    return inputFileLines(f).substr(initialLines().size());
}

// Chosen to strain the format: a semicolon inside a name, an empty name, an accent, negative and
// zero values. The fields are name, Nd, Md and the moment in the base direction.
const std::vector<CombinationRow> kFiveRows = {
    {"ELU 1 - topo", "400", "10000", "-2500.5"},
    {"ELU 2; vento +X", "812.25", "-15000", "0"},
    {"", "-35", "1200", "8000"},
    {"Pé do pilar", "1020", "0", "-0.75"},
    {"ELU 5", "0", "4500", "4500"},
};
} // namespace

TEST(Combinations, FiveRowsGoToTheFileAndComeBackInTheirOrder) {
    Fixture a;
    a.f.identification.pavimento = "Térreo";
    a.f.extraLines = {"cor=azul"};
    // Row 1 is split up: Nd and Md go to the window's boxes, its name and base moment to lines of
    // their own, and rows 2 to 5 to comb= lines.
    ASSERT_TRUE(setCombinationRows(a.f, kFiveRows));
    EXPECT_EQ(a.f.nd.text, "400");
    EXPECT_EQ(a.f.md.text, "10000");
    // After the identification, before the unknown keys.
    EXPECT_EQ(optionalPart(a.f), "pavimento=Térreo\r\n"
                                 "combinacao_nome=ELU 1 - topo\r\n"
                                 "md_base=-2500.5\r\n"
                                 "comb=ELU 2; vento +X;812.25;-15000;0\r\n"
                                 "comb=;-35;1200;8000\r\n"
                                 "comb=Pé do pilar;1020;0;-0.75\r\n"
                                 "comb=ELU 5;0;4500;4500\r\n"
                                 "cor=azul\r\n");

    Fixture b;
    ASSERT_TRUE(loadInputBytes(b.r, utf8ToCp1252(inputFileLines(a.f))).ok);
    // "ELU 2; vento +X" comes back whole only if the three numbers are taken from the end of the
    // line, not from the first semicolon on.
    EXPECT_EQ(combinationRows(b.f), kFiveRows);
    EXPECT_EQ(b.f.extraLines, a.f.extraLines);
    EXPECT_EQ(inputFileLines(b.f), inputFileLines(a.f));
    // An empty name stays empty in the row, and combinationName() makes C3 from the number passed
    // in.
    EXPECT_EQ(combinationName(combinationRows(b.f)[2], 3), "C3");
}

TEST(Combinations, RowOneIsTheWindowsBoxesAndAnEmptyTableIsRowOneAlone) {
    Fixture x;
    EXPECT_EQ(combinationRows(x.f), (std::vector<CombinationRow>{{"", "400", "10000", ""}}));
    EXPECT_EQ(optionalPart(x.f), "") << "row 1 alone writes nothing";
    ASSERT_TRUE(setCombinationRows(x.f, kFiveRows));
    // An empty table drops rows 2 to 5 but leaves row 1 as it was, not back at its initial values.
    ASSERT_TRUE(setCombinationRows(x.f, {}));
    EXPECT_EQ(combinationRows(x.f), (std::vector<CombinationRow>{kFiveRows[0]}));

    // 201 rows are refused and the form keeps its single row; 200 are accepted, so the limit is
    // inclusive.
    std::vector<CombinationRow> tooMany(kMaxCombinations + 1, {"C", "1", "2", "3"});
    EXPECT_FALSE(setCombinationRows(x.f, tooMany));
    EXPECT_EQ(combinationRows(x.f).size(), 1u);
    tooMany.pop_back();
    EXPECT_TRUE(setCombinationRows(x.f, tooMany));
    EXPECT_EQ(combinationRows(x.f).size(), std::size_t(kMaxCombinations));
}

// A cell that holds no number (a box left empty) is written as the number
// the run reads from it: every file written is read back.
TEST(Combinations, ACellWithoutANumberIsWrittenAsTheNumberItReadsAs) {
    Fixture x;
    // Each line break character becomes one space, which keeps the name on its line; the empty box
    // becomes 0, 12.5.3 is read up to its second point, and the blanks around -7 go.
    x.f.combinations.more = {{"Vento\r\n2", "", "12.5.3", " -7 "}};
    EXPECT_EQ(optionalPart(x.f), "comb=Vento  2;0;12.5;-7\r\n");
    Fixture y;
    EXPECT_TRUE(loadInputBytes(y.r, utf8ToCp1252(inputFileLines(x.f))).ok);
}

// New for the optional lines, which otherwise keep the initial state for a
// value they cannot read: a combination is a load, and a file that brings
// one the program cannot read is refused, with the line.
TEST(Combinations, AFileWithAMalformedCombinationIsRefusedWithItsLine) {
    const struct {
        const char* line;
    } cases[] = {
        {"comb=ELU 2;812;-15000"},  // a value missing
        {"comb=ELU 2;812,5;0;0"},   // comma decimal
        {"comb=ELU 2;812;;0"},      // empty value
        {"COMB = ELU 2;812;1e3;0"}, // no exponents
        {"comb=ELU 2;oito;100;0"},  // no number
        {"comb="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Fixture x;
        x.f.identification.obra = "antes";
        const std::string file =
            initialLines() + "obra=Obra\r\ncomb=ELU 1;1;2;3\r\n" + c.line + "\r\n";
        const FileResult res = loadInputBytes(x.r, utf8ToCp1252(file));
        EXPECT_FALSE(res.ok);
        EXPECT_EQ(res.message, "O arquivo \"" + x.s.InputFileName +
                                   "\" não é um arquivo de valores do programa: a linha 42 traz "
                                   "\"" +
                                   std::string(c.line) +
                                   "\", que deveria ser comb=NOME;ND;MD;MD_BASE, com os três "
                                   "valores em números de ponto decimal. Nenhum valor foi "
                                   "carregado.");
        EXPECT_EQ(x.f.identification.obra, "antes") << "nothing loaded";
    }
}

TEST(Combinations, AFileWithMoreThan200CombinationsIsRefused) {
    std::string file = initialLines();
    // Starts at 2 because the window's Nd and Md count as the first: 199 lines make 200
    // combinations.
    for (int i = 2; i <= kMaxCombinations; ++i) file += "comb=C;1;2;3\r\n";
    Fixture x;
    ASSERT_TRUE(loadInputBytes(x.r, utf8ToCp1252(file)).ok);
    EXPECT_EQ(combinationRows(x.f).size(), std::size_t(kMaxCombinations));
    file += "comb=C201;1;2;3\r\n";
    const FileResult res = loadInputBytes(x.r, utf8ToCp1252(file));
    EXPECT_FALSE(res.ok);
    EXPECT_NE(res.message.find("a linha 239 traz \"comb=C201;1;2;3\", a combinação 201, e são "
                               "aceitas no máximo 200."),
              std::string::npos)
        << res.message;
}

// Cells are separated by tabs. A header line is skipped, a decimal comma becomes a point, blanks
// around a cell and empty lines are dropped, and a leading tab means an empty name.
TEST(Combinations, PastedFromASpreadsheet) {
    const struct {
        const char* what;
        const char* text;
        std::vector<CombinationRow> rows;
    } cases[] = {
        {"header and comma decimals",
         "Combinação\tNd (KN)\tMd (KN.cm)\tMd base (KN.cm)\r\n"
         "ELU 1\t400\t10000\t-2500,5\r\n"
         "ELU 2\t 812,25 \t-15000\t0\r\n",
         {{"ELU 1", "400", "10000", "-2500.5"}, {"ELU 2", "812.25", "-15000", "0"}}},
        {"no header, points, blank lines",
         "\nP1 topo\t1.5\t2\t3\n\nP1 base\t-4\t5.25\t6\n\n",
         {{"P1 topo", "1.5", "2", "3"}, {"P1 base", "-4", "5.25", "6"}}},
        {"empty names", "\t1\t2\t3", {{"", "1", "2", "3"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CombinationPaste p = parseCombinationPaste(c.text);
        EXPECT_TRUE(p.ok) << p.message;
        EXPECT_EQ(p.rows, c.rows);
    }
}

TEST(Combinations, APasteWithABadCellIsRefusedNamingRowAndColumn) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"Nome\tNd\tMd\tMdb\nELU 1\t400\t10000\t0\nELU 2\t812\t1.500,5\t0\n",
         "Linha 3 do texto colado, coluna \"Md\": \"1.500,5\" não é um número. Nada foi colado."},
        {"ELU 1\t400\t10000\t0\nELU 2\tx\t1\t0\n",
         "Linha 2 do texto colado, coluna \"Nd\": \"x\" não é um número. Nada foi colado."},
        {"ELU 1\t400\t10000\t\n",
         "Linha 1 do texto colado, coluna \"Md na direção da Base\": \"\" não é um número. Nada "
         "foi colado."},
        {"ELU 1\t400\t10000\n",
         "Linha 1 do texto colado: são esperadas 4 colunas (Nome, Nd, Md e Md na direção da "
         "Base), e há 3. Nada foi colado."},
        {"Nome\tNd\tMd\tMdb\n", "O texto colado não traz nenhuma combinação. Nada foi colado."},
    };
    for (const auto& c : cases) {
        const CombinationPaste p = parseCombinationPaste(c.text);
        EXPECT_FALSE(p.ok);
        // Good rows ahead of the bad one must not be handed over either.
        EXPECT_TRUE(p.rows.empty());
        EXPECT_EQ(p.message, c.message);
    }
    std::string many;
    // i runs from 0 to 200, one line more than the limit.
    for (int i = 0; i <= kMaxCombinations; ++i) many += "C\t1\t2\t3\n";
    EXPECT_EQ(parseCombinationPaste(many).message,
              "O texto colado traz 201 combinações, e são aceitas no máximo 200. Nada foi colado.");
}
