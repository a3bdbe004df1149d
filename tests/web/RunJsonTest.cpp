// runJson, the browser's batch tool, gives for every case of the recorded
// corpus the answer the batch tool recorded, with its exit status, from the
// bytes of the values file; and refuses a bad command line as the tool does.
#include "web/RunJson.h"
#include "batch/RecordedAnswer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
const fs::path kCorpus = fs::path(ZUREVA_TEST_DATA) / "corpus";

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string x; in >> x;) w.push_back(x);
    return w;
}

// Each case runs in an empty folder, as the corpus was recorded: no
// "Padrão.txt" is there to load first.
class InEmptyFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        before_ = fs::current_path();
        folder_ =
            fs::temp_directory_path() /
            ("zureva-runjson-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
        fs::current_path(folder_);
    }
    void TearDown() override {
        fs::current_path(before_);
        fs::remove_all(folder_);
    }
    fs::path before_, folder_;
};

using RunJsonCorpus = InEmptyFolder;
using RunJsonCommandLine = InEmptyFolder;
} // namespace

// Key by key, as the batch tool's corpus test compares its own answers: the
// byte-for-byte equality with the tool is the batch tests' (RunJsonAsTheTool).
TEST_F(RunJsonCorpus, EveryCaseKeepsTheRecordedAnswer) {
    int cases = 0;
    for (const auto& entry : fs::directory_iterator(kCorpus)) {
        if (entry.path().extension() != ".txt") continue;
        const std::string name = entry.path().stem().string();
        std::vector<std::string> args = words(readAll(kCorpus / (name + ".args")));
        args.push_back(name + ".txt");
        const RunJsonOutput r = runJson(args, readAll(entry.path()));
        const auto differences =
            answerDifferences(name, readAll(kCorpus / (name + ".out")),
                              r.out + "exit " + std::to_string(r.exitStatus) + "\n");
        EXPECT_TRUE(differences.empty()) << differences.front();
        ++cases;
    }
    EXPECT_GT(cases, 300);
}

TEST_F(RunJsonCommandLine, RefusesWhatTheToolRefuses) {
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"--foo", "-x"}, "zureva-batch: opção desconhecida: foo, x\n"},
        {{"--cover"},
         "zureva-batch: falta o valor de uma opção (Missing value after '--cover'.).\n"},
        {{"--json=1"},
         "zureva-batch: falta o valor de uma opção (Unexpected value after '--json'.).\n"},
        {{"-hx"}, "zureva-batch: opção desconhecida: x\n"},
        {{"--date", "2024-13-01"}, "zureva-batch: --date aceita apenas AAAA-MM-DDTHH:MM.\n"},
        {{"--cover", "talvez"}, "zureva-batch: --cover aceita apenas fix ou ignore.\n"},
        {{"--decimal=;"}, "zureva-batch: --decimal aceita apenas \",\" ou \".\".\n"},
        {{"--stirrup-option", "5"}, "zureva-batch: --stirrup-option aceita apenas 0 a 4.\n"},
        {{"a.txt", "b.txt"}, "zureva-batch: apenas um arquivo pode ser dado.\n"},
        {{"--le", "22,5"},
         "zureva-batch: --le aceita apenas um número, com ponto decimal, ou vazio.\n"},
        {{"--dxf", "d.dxf"},
         "zureva-batch: --dxf grava um arquivo, o que só o zureva-batch faz.\n"},
        {{"nada.txt"}, "zureva-batch: O arquivo \"nada.txt\" não foi encontrado.\n"},
    };
    for (const Case& c : cases) {
        const RunJsonOutput r = runJson(c.args, std::nullopt);
        EXPECT_EQ(r.exitStatus, 2) << c.args.front();
        EXPECT_EQ(r.out, "") << c.args.front();
        EXPECT_EQ(r.err, c.err) << c.args.front();
    }
}

// Without bytes the file is read from the folder, and "Padrão.txt" there is
// loaded first, as the tool starts.
TEST_F(RunJsonCommandLine, ReadsTheFolderAsTheToolDoes) {
    const std::string values = readAll(kCorpus / "001-run.txt");
    std::ofstream(folder_ / "pilar.txt", std::ios::binary) << values;
    const RunJsonOutput fromFile = runJson({"pilar.txt"}, std::nullopt);
    const RunJsonOutput fromBytes = runJson({"pilar.txt"}, values);
    EXPECT_EQ(fromFile.out, fromBytes.out);
    EXPECT_EQ(fromFile.exitStatus, fromBytes.exitStatus);

    std::ofstream(folder_ / "Padrão.txt", std::ios::binary) << values;
    const RunJsonOutput withDefault = runJson({}, std::nullopt);
    EXPECT_EQ(withDefault.out, fromFile.out);
    std::ofstream(folder_ / "Padrão.txt", std::ios::binary) << "não\r\n";
    const RunJsonOutput brokenDefault = runJson({"pilar.txt"}, std::nullopt);
    EXPECT_EQ(brokenDefault.out, fromFile.out);
    EXPECT_NE(brokenDefault.err.find("Padrão.txt"), std::string::npos);
}
