// The page's window: questions answered by calling the handler again with
// the answers so far give the boxes the batch tool recorded for the same
// answers; a handler stopped at a question changes nothing; the controls
// keep the window's click behaviour; the search and its alternatives, a
// refused file and the values file round trip.
#include "web/Session.h"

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
    const std::pair<const char*, const TextBox*> b[] = {
        {"Text9", &f.Text9},   {"Text10", &f.Text10}, {"Text11", &f.Text11}, {"Text12", &f.Text12},
        {"Text13", &f.Text13}, {"Text14", &f.Text14}, {"Text19", &f.Text19}, {"Text25", &f.Text25},
        {"Text26", &f.Text26}, {"Text27", &f.Text27}, {"Text28", &f.Text28}, {"Text29", &f.Text29},
        {"Text30", &f.Text30}, {"Text3", &f.Text3},   {"Text4", &f.Text4},   {"Text5", &f.Text5},
        {"Text6", &f.Text6},
    };
    std::map<std::string, std::string> m;
    for (const auto& [name, box] : b) m[name] = box->text;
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
    const std::string status = s.form().Text30.text;
    s.open("065-run.txt", readAll(kCorpus / "065-run.txt"), {});
    EXPECT_EQ(s.pendingDialog(), "Cobrimento");
    EXPECT_EQ(s.valuesFile(), before);
    EXPECT_EQ(s.form().Text30.text, status);
}

TEST(WebSession, EditsKeepTheClickBehaviourOfTheWindow) {
    WebSession s(kComma);
    s.start(std::nullopt);
    s.edit("Check5", "1");
    s.edit("Option6", "");
    EXPECT_EQ(s.form().Check5.value, 0);
    EXPECT_FALSE(s.form().Check5.enabled);
    s.edit("Option3", "");
    EXPECT_TRUE(s.form().Check5.enabled);
    EXPECT_FALSE(s.form().Option6.value);
    s.edit("Label29", "");
    EXPECT_EQ(s.form().Check1.value, 0);
    EXPECT_TRUE(s.form().Text3.enabled);
    EXPECT_TRUE(s.form().Command17Enabled);
    s.edit("Text1", "35");
    s.edit("Text9", "99"); // a result box takes no edit
    s.edit("Form8_Combo1", "5 mm");
    EXPECT_EQ(s.form().Text1.text, "35");
    EXPECT_EQ(s.form().Text9.text, "");
    EXPECT_EQ(s.form().otherValues.Combo1, "5 mm");
}

TEST(WebSession, SearchThenAnAlternativeOfTheTable) {
    WebSession s(kComma);
    s.start(std::nullopt);
    s.act("Command8", {});
    ASSERT_EQ(s.pendingDialog(), "");
    EXPECT_TRUE(s.form().Command11Visible);
    EXPECT_EQ(s.form().Text8.text, "1");
    EXPECT_FALSE(s.form().alternatives.rows[2].weight.empty());
    const std::string third = s.form().alternatives.rows[2].weight;
    s.act("Command11", {});
    EXPECT_EQ(s.pendingDialog(), "Soluções");
    s.act("Command11", {"3"});
    EXPECT_EQ(s.form().Text8.text, "3");
    EXPECT_EQ(s.form().Text19.text, third);
    EXPECT_FALSE(s.dxf().empty());
    EXPECT_FALSE(s.memorial("01/02/2024 10:00", "Eng. Ana", "123").empty());
}

TEST(WebSession, ARefusedFileIsReportedAndChangesNothing) {
    WebSession s(kComma);
    s.start(std::nullopt);
    s.act("Command1", {});
    const std::string before = s.valuesFile();
    const std::string status = s.form().Text30.text;
    const std::string view = s.open("notas.txt", "isto não é\r\num arquivo\r\n", {});
    EXPECT_NE(view.find("não é um arquivo de valores do programa: tem 2 linhas"),
              std::string::npos);
    EXPECT_EQ(s.valuesFile(), before);
    EXPECT_EQ(s.form().Text30.text, status);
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
    EXPECT_EQ(b.form().Combo1, "Aço CA-60A");
}

// "Usar este Md" asked after the run of a slender column: answered "Usar",
// the Md box takes the moment the standard requires and the column is
// calculated again, as the window does; M1d,A keeps the typed moment.
TEST(WebSession, RequiredMomentAnsweredUseIsCalculatedAgain) {
    WebSession s(kComma);
    s.start(std::nullopt);
    s.edit("VerifyCheck", "1");
    s.edit("Text23", "900");
    s.act("Command1", {});
    EXPECT_EQ(s.pendingDialog(), "Efeitos de 2ª ordem");
    EXPECT_EQ(s.form().Text17.text, "10000");
    s.act("Command1", {"0"});
    EXPECT_EQ(s.pendingDialog(), "");
    EXPECT_NE(s.form().Text17.text, "10000");
    EXPECT_EQ(s.form().secondOrder.m1dA.text, "10000");
    EXPECT_EQ(s.form().Text30.text, "Ok");
}
