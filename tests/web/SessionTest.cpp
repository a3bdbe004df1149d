// The page's window: questions answered by calling the handler again with
// the answers so far give the boxes the batch tool recorded for the same
// answers; a handler stopped at a question changes nothing; the controls
// keep the window's click behaviour; the search and its alternatives, a
// refused file and the values file round trip; the question before unsaved
// inputs are replaced, the identification, and the documents' options.
#include "web/Session.h"
#include "model/ControlNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace {
namespace fs = std::filesystem;
const fs::path kCorpus = fs::path(ZUREVA_TEST_DATA) / "corpus";

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The "boxes" of a recorded answer.
std::map<std::string, std::string> recordedBoxes(const std::string& name) {
    const std::string out = readAll(kCorpus / (name + ".out"));
    const std::size_t from = out.find("\"boxes\": {");
    const std::string boxes = out.substr(from, out.find('}', from) - from);
    std::map<std::string, std::string> m;
    const std::regex entry("\"(Text[0-9]+)\": \"([^\"]*)\"");
    for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), entry);
         it != std::sregex_iterator(); ++it)
        m[(*it)[1]] = (*it)[2];
    return m;
}

std::map<std::string, std::string> sessionBoxes(const FormState& f) {
    TextBox FormState::*const shown[] = {
        &FormState::resultSteelMinimum,
        &FormState::resultSteelTheoretical,
        &FormState::resultSteelEffective,
        &FormState::resultSteelMinimumPerBar,
        &FormState::resultSteelTheoreticalPerBar,
        &FormState::resultSteelEffectivePerBar,
        &FormState::resultSteelWeight,
        &FormState::resultNominalCover,
        &FormState::resultEffectiveCover,
        &FormState::resultZone,
        &FormState::resultBetaX,
        &FormState::resultNeutralAxisDepth,
        &FormState::status,
        &FormState::dPrime,
        &FormState::barsAlongBase,
        &FormState::barsAlongHeight,
        &FormState::scale,
    };
    std::map<std::string, std::string> m;
    for (TextBox FormState::*box : shown) m[controlName(box)] = (f.*box).text;
    return m;
}

// Opens a corpus case and answers its questions as the batch tool's
// options did, one call more for each question.
int openAnswering(WebSession& s, const std::string& name, const std::string& cover,
                  const std::string& stirrup) {
    const std::string bytes = readAll(kCorpus / (name + ".txt"));
    std::vector<std::string> answers;
    s.open(name + ".txt", bytes, answers);
    int calls = 1;
    while (!s.pendingDialog().empty() && calls < 20) {
        answers.push_back(s.pendingDialog() == "Cobrimento" ? cover : stirrup);
        s.open(name + ".txt", bytes, answers);
        ++calls;
    }
    return calls;
}
} // namespace

TEST(WebSession, ReplayedCoverAnswersGiveTheRecordedBoxes) {
    WebSession s(kComma);
    s.start(std::nullopt);
    // Two cover questions, fixed: three calls.
    EXPECT_EQ(openAnswering(s, "065-run", "0", ""), 3);
    EXPECT_EQ(sessionBoxes(s.form()), recordedBoxes("065-run"));
}

TEST(WebSession, ReplayedStirrupChoiceGivesTheRecordedBoxes) {
    WebSession s(kPoint);
    s.start(std::nullopt);
    EXPECT_GT(openAnswering(s, "057-run", "0", ""), 2);
    EXPECT_EQ(sessionBoxes(s.form()), recordedBoxes("057-run"));
}

TEST(WebSession, AHandlerStoppedAtAQuestionChangesNothing) {
    WebSession s(kComma);
    s.start(std::nullopt);
    s.act("Command1", {});
    const std::string before = s.valuesFile();
    const std::string status = s.form().status.text;
    s.open("065-run.txt", readAll(kCorpus / "065-run.txt"), {});
    EXPECT_EQ(s.pendingDialog(), "Cobrimento");
    EXPECT_EQ(s.valuesFile(), before);
    EXPECT_EQ(s.form().status.text, status);
}

TEST(WebSession, EditsKeepTheClickBehaviourOfTheWindow) {
    WebSession s(kComma);
    s.start(std::nullopt);
    s.edit("Check5", "1");
    s.edit("Option6", "");
    EXPECT_EQ(s.form().sameSteel.value, 0);
    EXPECT_FALSE(s.form().sameSteel.enabled);
    s.edit("Option3", "");
    EXPECT_TRUE(s.form().sameSteel.enabled);
    EXPECT_FALSE(s.form().stirrupManual.value);
    s.edit("Label29", "");
    EXPECT_EQ(s.form().automaticDPrime.value, 0);
    EXPECT_TRUE(s.form().dPrime.enabled);
    EXPECT_TRUE(s.form().estimateDPrimeEnabled);
    s.edit("Text1", "35");
    s.edit("Text9", "99"); // a result box takes no edit
    s.edit("Form8_Combo1", "5 mm");
    EXPECT_EQ(s.form().base.text, "35");
    EXPECT_EQ(s.form().resultSteelMinimum.text, "");
    EXPECT_EQ(s.form().otherValues.largestStirrup, "5 mm");
}

TEST(WebSession, SearchThenAnAlternativeOfTheTable) {
    WebSession s(kComma);
    s.start(std::nullopt);
    s.act("Command8", {});
    ASSERT_EQ(s.pendingDialog(), "");
    EXPECT_TRUE(s.form().otherSolutionsVisible);
    EXPECT_EQ(s.form().currentSolution.text, "1");
    EXPECT_FALSE(s.form().alternatives.rows[2].weight.empty());
    const std::string third = s.form().alternatives.rows[2].weight;
    s.act("Command11", {});
    EXPECT_EQ(s.pendingDialog(), "Soluções");
    s.act("Command11", {"3"});
    EXPECT_EQ(s.form().currentSolution.text, "3");
    EXPECT_EQ(s.form().resultSteelWeight.text, third);
    EXPECT_FALSE(s.dxf(25).empty());
    EXPECT_FALSE(s.memorial("01/02/2024 10:00", "Eng. Ana", "123").empty());
}

TEST(WebSession, ARefusedFileIsReportedAndChangesNothing) {
    WebSession s(kComma);
    s.start(std::nullopt);
    s.act("Command1", {});
    const std::string before = s.valuesFile();
    const std::string status = s.form().status.text;
    const std::string view = s.open("notas.txt", "isto não é\r\num arquivo\r\n", {});
    EXPECT_NE(view.find("não é um arquivo de valores do programa: tem 2 linhas"),
              std::string::npos);
    EXPECT_EQ(s.valuesFile(), before);
    EXPECT_EQ(s.form().status.text, status);
}

// The values file of the page comes back as the bytes of the file, one
// character a byte; loaded as the default it gives the same controls.
TEST(WebSession, ValuesFileRoundTrip) {
    WebSession a(kComma);
    a.start(std::nullopt);
    a.edit("Combo1", "Aço CA-60A");
    a.edit("Text16", "-12.5");
    std::string bytes;
    const std::string text = a.valuesFile();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            bytes += char(c);
        } else {
            bytes += char(((c & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F));
            ++i;
        }
    }
    EXPECT_NE(bytes.find("A\xe7o CA-60A\r\n"), std::string::npos);
    WebSession b(kComma);
    b.start(bytes);
    EXPECT_EQ(b.valuesFile(), text);
    EXPECT_EQ(b.form().steelClass, "Aço CA-60A");
}

// "Usar este Md" asked after the run of a slender column: answered "Usar",
// the Md box takes the moment the standard requires and the column is
// calculated again, as the window does; M1d,A keeps the typed moment.
TEST(WebSession, RequiredMomentAnsweredUseIsCalculatedAgain) {
    WebSession s(kComma);
    s.start(std::nullopt);
    const std::pair<const char*, const char*> column[] = {
        {"Text23", "290"}, {"Text1", "30"},   {"Text2", "16"},   {"Text4", "2"},
        {"Text5", "2"},    {"Text16", "280"}, {"Text17", "600"}, {"Text18", "25"},
    };
    for (const auto& [box, text] : column) s.edit(box, text);
    s.edit("VerifyCheck", "1");
    s.act("Command1", {});
    EXPECT_EQ(s.pendingDialog(), "Efeitos de 2ª ordem");
    EXPECT_EQ(s.form().md.text, "600");
    s.act("Command1", {"0"});
    EXPECT_EQ(s.pendingDialog(), "");
    // Md,tot = γn·Md + Nd le²/10 · 1/r = 69000 + 84626 kgf·cm, over γn 1,15.
    EXPECT_EQ(s.form().md.text, "1335.88"); // an input box: the point, as typed
    EXPECT_EQ(s.form().secondOrder.m1dA.text, "600");
    EXPECT_EQ(s.form().status.text, "Ok");
}

// Inputs not saved are not given up without the window's question: its
// "Cancelar" leaves them (and the open file) as they were, "&Descartar"
// opens the file, which is then the saved state; a save clears the question.
TEST(WebSession, UnsavedInputsAreAskedAboutBeforeAFileReplacesThem) {
    WebSession s(kComma);
    s.start(std::nullopt);
    EXPECT_FALSE(s.inputsModified());
    s.edit("Text1", "35");
    EXPECT_TRUE(s.inputsModified());
    const std::string bytes = readAll(kCorpus / "001-run.txt");
    s.open("001-run.txt", bytes, {});
    EXPECT_EQ(s.pendingDialog(), "Ortelan Zureva");
    s.open("001-run.txt", bytes, {"2"});
    EXPECT_EQ(s.form().base.text, "35");
    EXPECT_TRUE(s.inputsModified());
    s.open("001-run.txt", bytes, {"1"});
    EXPECT_NE(s.pendingDialog(), "Ortelan Zureva");
    EXPECT_NE(s.form().base.text, "35");

    WebSession t(kComma);
    t.start(std::nullopt);
    t.edit("Text1", "35");
    t.inputsSaved("pilar.txt");
    EXPECT_FALSE(t.inputsModified());
    t.open("001-run.txt", bytes, {});
    EXPECT_NE(t.pendingDialog(), "Ortelan Zureva");
    // The default values, with the initial ones offered, are settled too.
    t.edit("Text23", "310");
    t.act("Command7", {"0"});
    EXPECT_EQ(t.pendingDialog(), "Ortelan Zureva");
    t.act("Command7", {"0", "1"});
    EXPECT_EQ(t.form().length.text, "300");
    EXPECT_FALSE(t.inputsModified());
}

// "Identificação": the texts kept in the values file must be Windows-1252
// (the ART among them); a refused one changes nothing and names its field.
TEST(WebSession, IdentificationIsCheckedAndKeptWithTheInputs) {
    WebSession s(kComma);
    s.start(std::nullopt);
    const std::string refused = s.identify("Obra", "P1", "Térreo", "ART ☃", "", "");
    EXPECT_NE(refused.find("\"field\": \"ART nº\""), std::string::npos);
    EXPECT_EQ(s.form().identification.obra, "");
    s.identify("Obra", "P1", "Térreo", "2024/0001", "Eng. Ana", "SP 1234");
    EXPECT_EQ(s.form().identification.art, "2024/0001");
    EXPECT_NE(s.valuesFile().find("art=2024/0001\r\n"), std::string::npos);
    const std::string tooLong(201, 'x');
    EXPECT_NE(
        s.identify("Obra", "P1", "", "", tooLong, "").find("\"field\": \"Responsável técnico\""),
        std::string::npos);
}

// The options of "Lista de ferros" and the minimum moment are kept with the
// inputs; the list and the memorial read them.
TEST(WebSession, DocumentsFollowTheOptionsOfTheWindow) {
    WebSession s(kComma);
    s.start(std::nullopt);
    s.act("Command1", {});
    ASSERT_EQ(s.form().status.text, "Ok");
    EXPECT_NE(s.barList().find("Emenda de N1 por traspasse"), std::string::npos);
    s.edit("CheckEmenda", "0");
    s.edit("ComboAcoEstribos", "CA-50");
    s.edit("ComboAcoEstribos", "CA-25"); // not of the list: kept as it was
    EXPECT_NE(s.barList().find("\"lap\": \"Emenda de N1 não incluída na lista.\""),
              std::string::npos);
    EXPECT_NE(s.valuesFile().find("aco_estribos=CA-50\r\n"), std::string::npos);
    EXPECT_NE(s.valuesFile().find("emenda=0\r\n"), std::string::npos);
    EXPECT_TRUE(s.inputsModified());
    s.edit("MinimumMomentCheck", "0");
    EXPECT_NE(s.valuesFile().find("momento_minimo=0\r\n"), std::string::npos);

    s.identify("", "P7", "", "2024/0002", "", "");
    const std::string m = s.memorial("01/02/2024 10:00", "Eng. Ana", "SP 1234");
    for (const char* part : {"\"type\": \"verdict\"", "\"type\": \"signature\"",
                             "\"art\": \"2024/0002\"", "\"kind\": \"drawing\"", "<svg"})
        EXPECT_NE(m.find(part), std::string::npos) << part;
    // The drawing for CAD at the scale asked, the column's name in its title.
    EXPECT_NE(s.dxf(50).find("PILAR P7"), std::string::npos);
    EXPECT_NE(s.drawingSvg(10).find("1:10"), std::string::npos);
}
