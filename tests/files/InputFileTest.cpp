/*
 * Exercises saving and loading the values file through saveInputFile, loadInputFile,
 * loadInputBytes and restoreInitialValues, and the UTF-8/Windows-1252 conversion beneath them. The
 * usual path is to fill a form, set InputFileName, call through the RunContext, then compare
 * inputFileLines of the form, or the raw bytes on disk, with what was there before. inputFileLines
 * gives UTF-8 text with CRLF ends, while a saved file holds Windows-1252, so byte comparisons go
 * through utf8ToCp1252 first. Refused loads must leave controls and results as they were, and
 * failed saves must leave the old file. Cases that block, change user, mount or exhaust space run
 * in a forked child and report back as one string.
 */
#include "FileSystemHelpers.h"
#include "files/Cp1252.h"
#include "run/InputLoading.h"
#include "support/TestDialogs.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// A fresh window with its design state, dialogs and text measure. The calls under test take just
// `r`, and their effects are then read from `s` and `f`.
struct Fixture {
    DesignState s;
    FormState f;
    TestDialogs d;
    FixedTextMeasure m;
    // Declared last because members are constructed in declaration order and `r` is built from the
    // four above it.
    RunContext r{s, f, d, m, kPoint};
};

class InputFile : public ::testing::Test {
  protected:
    fs::path dir;
    void SetUp() override {
        // The test name keeps the folders of different tests in one run apart.
        dir = fs::temp_directory_path() /
              ("zureva-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was interrupted may have left a folder of the same name; its files would
        // upset the checks that list the folder exactly.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    // Takes a name inside `dir` and hides the free writeBytes of the helpers, which takes a whole
    // path. Tests on InputFileSystemTest use the free one, hence their `dir / name`.
    void writeBytes(const std::string& name, const std::string& bytes) const {
        // Binary mode keeps CRLF as given on any platform. The unnamed stream closes at the end of
        // the statement, so the bytes are in the file before the next line loads it.
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    // A file that cannot be opened reads as "", so a missing file and an empty one look alike
    // here.
    std::string readBytes(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        std::stringstream b;
        b << in.rdbuf();
        return b.str();
    }
};

// Every one of the 39 controls away from its initial state.
void changeAll(FormState& f) {
    f.length.text = "280";
    f.base.text = "25";
    f.height.text = "60";
    f.baseStep.text = "2";
    f.heightStep.text = "5";
    f.barsAlongBase.text = "3";
    f.barsAlongHeight.text = "5";
    f.setAutomaticDPrime(0);
    f.dPrime.text = "4.125";
    f.nd.text = "-120.5";
    f.md.text = "2500";
    f.fck.text = "30";
    f.es.text = "20500";
    f.gammaC.text = "1.4";
    f.gammaS.text = "1.1";
    f.forceUnit = "Tf";
    f.momentUnit = "Tf.m";
    f.fckUnit = "Kgf/cm2";
    // The "ç" makes the UTF-8 and Windows-1252 forms of these lines differ, which the encoding
    // tests need.
    f.steelClass = "Aço CA-60B";
    f.esUnit = "MPa";
    f.setStirrupManual(true);
    f.presetStirrupDiameter = "8 mm (5/16'')";
    f.setHook45(true);
    f.exposureClass = "IV";
    f.setCoverTolerance5mm(true);
    // Free texts with a lone quote mark, a comma and a word: the round trip fails if saving or
    // loading quotes them, splits them at the comma or rewrites them as numbers.
    f.otherValues.largestAggregate.text = "\"2,5";
    f.otherValues.precision.text = "0.00001, fino";
    f.setAutomaticScale(0);
    f.scale.text = "12.050";
    f.otherValues.largestStirrup = "6.3 mm (1/4'')";
    f.otherValues.largestBar = "25 mm (1'')";
}
} // namespace

TEST_F(InputFile, InitialControlsWriteTheDefaultFile) {
    Fixture x;
    x.s.InputFileName = path("Padrão.txt");
    ASSERT_TRUE(saveInputFile(x.r).ok);
    // Spelled out byte by byte instead of taken from inputFileLines, so a change of line order,
    // number format, line end or encoding fails here. Three-state boxes are written with a blank
    // on each side (" 1 "), the two-state ones as True or False, and "\xE7" is the Windows-1252
    // "ç".
    const std::string expected =
        "300\r\n20\r\n50\r\n1\r\n1\r\n2\r\n4\r\n3\r\nFalse\r\nFalse\r\n 1 \r\n400\r\n10000\r\n"
        "20\r\n21000\r\n1.5\r\n1.15\r\nKN\r\nKN.cm\r\nMPa\r\nA\xE7o CA-50A\r\nKN/cm2\r\nFalse\r\n"
        " 0 \r\nTrue\r\nFalse\r\n5 mm\r\nFalse\r\nTrue\r\nII\r\nTrue\r\nFalse\r\n1\r\n0.0001\r\n"
        "5\r\nFalse\r\n 1 \r\n10 mm (3/8'')\r\n40 mm\r\n";
    EXPECT_EQ(readBytes("Padrão.txt"), expected);
}

TEST_F(InputFile, RoundTripKeepsAll39Controls) {
    Fixture a;
    changeAll(a.f);
    a.s.InputFileName = path("pilar.txt");
    ASSERT_TRUE(saveInputFile(a.r).ok);

    Fixture b;
    b.s.InputFileName = a.s.InputFileName;
    // A result left from an earlier calculation, so that its clearing by the load can be seen.
    b.f.resultSteelMinimum.text = "6,57";
    ASSERT_TRUE(loadInputFile(b.r).ok);
    EXPECT_EQ(inputFileLines(b.f), inputFileLines(a.f));
    EXPECT_EQ(b.f.resultSteelMinimum.text, "") << "loading clears the results";
    EXPECT_TRUE(b.f.columnPictureVisible);
    EXPECT_FALSE(b.f.sameSteel.enabled) << "manual stirrups lock the same-steel box";
    // It starts ticked in a fresh window; changeAll ticked the 5 mm tolerance instead, and the
    // file must carry that exchange over.
    EXPECT_FALSE(b.f.coverTolerance10mm.value);
    EXPECT_TRUE(b.f.dPrime.enabled);
}

TEST_F(InputFile, CheckBoxClickRunsAfterTheEnabledLines) {
    // d' automatic ticked before loading; the file clears it: the click of
    // the check box runs after lines 9 and 10 and enables the d' box again.
    Fixture a;
    // getline splits at "\n" and leaves the "\r" on each piece. The replaced lines therefore bring
    // their own "\r", and the rejoining adds just "\n".
    std::string text = utf8ToCp1252(inputFileLines(a.f));
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    lines[8] = "False\r";
    lines[10] = "0\r";
    std::string out;
    for (auto& l : lines) out += l + "\n";
    writeBytes("d.txt", out);

    Fixture b;
    b.s.InputFileName = path("d.txt");
    ASSERT_TRUE(loadInputFile(b.r).ok);
    EXPECT_EQ(b.f.automaticDPrime.value, 0);
    EXPECT_TRUE(b.f.dPrime.enabled);
    EXPECT_TRUE(b.f.estimateDPrimeEnabled);
}

TEST_F(InputFile, UnreadableFilesChangeNothing) {
    struct Case {
        const char* name;
        const char* bytes; // nullptr: no file at all
        const char* message;
    };
    const Case cases[] = {
        {"missing.txt", nullptr, "não foi encontrado"},
        {"empty.txt", "", "tem 0 linhas"},
        {"short.txt", "300\r\n20\r\n50\r\n", "tem 3 linhas"},
    };
    for (const auto& c : cases) {
        Fixture x;
        // Moves the controls away from the initial states, so a load that reset or partly filled
        // the form would show in the comparison.
        changeAll(x.f);
        // Results are not among the lines inputFileLines gives, so they need a value and a check
        // of their own.
        x.f.resultSteelTheoretical.text = "6.57";
        const std::string before = inputFileLines(x.f);
        // A null pointer leaves the file absent, while "" creates one with 0 lines; the two must
        // give different messages.
        if (c.bytes) writeBytes(c.name, c.bytes);
        x.s.InputFileName = path(c.name);
        const FileResult res = loadInputFile(x.r);
        EXPECT_FALSE(res.ok) << c.name;
        EXPECT_NE(res.message.find(c.message), std::string::npos) << res.message;
        EXPECT_EQ(inputFileLines(x.f), before) << c.name;
        EXPECT_EQ(x.f.resultSteelTheoretical.text, "6.57") << "nothing half-loaded, results kept";
    }
}

TEST_F(InputFile, DirectoryIsNotAValuesFile) {
    Fixture x;
    fs::create_directories(dir / "pasta.txt");
    x.s.InputFileName = path("pasta.txt");
    EXPECT_FALSE(loadInputFile(x.r).ok);
}

namespace {
// The lines of a fresh window's file (without line ends).
std::vector<std::string> initialLines() {
    std::vector<std::string> lines;
    std::stringstream in(inputFileLines(FormState{}));
    // Drops the "\r" that getline leaves, so a caller can replace a line by its bare text;
    // joined() puts the CRLF back.
    for (std::string l; std::getline(in, l);) lines.push_back(l.substr(0, l.size() - 1));
    return lines;
}

// Takes lines in UTF-8 and returns the bytes of a file as the program would save it, in
// Windows-1252.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return utf8ToCp1252(out);
}
} // namespace

// A file that is not an input file (any 39 lines) would fill the unit, steel
// and class lists with junk: the first line that no input file can hold
// refuses it whole.
TEST_F(InputFile, ForeignFileIsRefusedWholeNamingTheFirstBadLine) {
    // `value` replaces one line of an otherwise valid file, and `named` is a part of the message
    // that must point to that line.
    struct Case {
        int line; // 1-based
        const char* value;
        const char* named;
    };
    const Case cases[] = {
        {18, "libras", "linha 18 (unidade de Nd) traz \"libras\", que não é nenhuma"},
        {19, "lb.ft", "linha 19 (unidade de Md)"},
        {20, "psi", "linha 20 (unidade de Fck)"},
        {21, "Aço CA-75", "linha 21 (aço)"},
        {22, "KN", "linha 22 (unidade de Es)"}, // a force unit in a stress list
        {22, "kn/cm2", "linha 22"},             // list texts keep their letter case
        {27, "7 mm", "linha 27 (estribo pré-definido)"},
        {30, "VII", "linha 30 (classe de agressividade ambiental)"},
        {38, "12.5 mm (1/2'')", "linha 38 (diâmetro máximo dos estribos)"},
        {39, "50 mm", "linha 39 (diâmetro máximo das barras longitudinais)"},
        {25, "talvez",
         "linha 25 (estribo \"Mais econômico\") traz \"talvez\", e deveria "
         "trazer True ou False"},
        {9, "", "linha 9 (d' editável)"},
        {37, " x ", "linha 37 (escala automática) traz \" x \", e deveria trazer 0, 1 ou 2"},
        {11, " 3 ", "linha 11 (d' automático)"},
        {24, "1 1", "linha 24"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + ": " + c.value);
        auto lines = initialLines();
        // `line` counts from 1 as the message does, the vector from 0: case 18 replaces lines[17].
        lines[c.line - 1] = c.value;
        writeBytes("alheio.txt", joined(lines));
        Fixture x;
        changeAll(x.f);
        x.f.resultSteelTheoretical.text = "6.57";
        const std::string before = inputFileLines(x.f);
        x.s.InputFileName = path("alheio.txt");
        const FileResult res = loadInputFile(x.r);
        EXPECT_FALSE(res.ok);
        EXPECT_NE(res.message.find("alheio.txt\" não é um arquivo de valores"), std::string::npos)
            << res.message;
        EXPECT_NE(res.message.find(c.named), std::string::npos) << res.message;
        EXPECT_NE(res.message.find("Nenhum valor foi carregado."), std::string::npos);
        EXPECT_EQ(inputFileLines(x.f), before);
        EXPECT_EQ(x.f.resultSteelTheoretical.text, "6.57");
    }

    // Two bad lines: the first is named; a long junk line is cut in the message.
    auto lines = initialLines();
    lines[17] = std::string(300, 'x') + "\x01";
    lines[29] = "VII";
    Fixture x;
    // loadInputBytes gets the content directly, so no file of this name has to exist.
    x.s.InputFileName = "lixo.txt";
    const FileResult res = loadInputBytes(x.r, joined(lines));
    EXPECT_FALSE(res.ok);
    EXPECT_NE(res.message.find("linha 18 (unidade de Nd) traz \"" + std::string(40, 'x') + "...\""),
              std::string::npos)
        << res.message;
    EXPECT_EQ(res.message.find("linha 30"), std::string::npos);
}

TEST_F(InputFile, FlagCaseStateBlanksAndLinesAfterThe39thAreAccepted) {
    auto lines = initialLines();
    lines[30] = "TRUE";  // coverTolerance10mm: letter case ignored
    // This line starts as "True", so the check below proves that the lower-case text was really
    // applied, not merely tolerated.
    lines[24] = "false"; // stirrupCheapest
    lines[36] = "\t0 ";  // automaticScale: blanks ignored
    lines[10] = "2";     // automaticDPrime
    // One line in key=value form and one without a key: neither may make the 39 lines before them
    // count as foreign.
    lines.push_back("efeitos2=1");
    lines.push_back("qualquer coisa depois da linha 39");
    Fixture x;
    x.s.InputFileName = "p.txt";
    ASSERT_TRUE(loadInputBytes(x.r, joined(lines)).ok);
    EXPECT_TRUE(x.f.coverTolerance10mm.value);
    EXPECT_FALSE(x.f.stirrupCheapest.value);
    EXPECT_EQ(x.f.automaticScale.value, 0);
    EXPECT_EQ(x.f.automaticDPrime.value, 2);
}

// Every file the program can write passes the check: each text of each list
// in its line.
TEST_F(InputFile, EveryListTextTheWindowOffersIsAccepted) {
    // Writes the form's lines, loads them into a fresh window and compares the lines again. The
    // second comparison catches a text that is accepted but replaced by another.
    auto check = [](FormState& f) {
        Fixture x;
        x.s.InputFileName = "todas.txt";
        const FileResult res = loadInputBytes(x.r, utf8ToCp1252(inputFileLines(f)));
        EXPECT_TRUE(res.ok) << res.message;
        EXPECT_EQ(inputFileLines(x.f), inputFileLines(f));
    };
    for (const auto& u : kForceUnits) {
        FormState f;
        f.forceUnit = u.name;
        check(f);
    }
    for (const auto& u : kMomentUnits) {
        FormState f;
        f.momentUnit = u.name;
        check(f);
    }
    for (const auto& u : kStressUnits) {
        FormState f;
        // Fck and Es share one table of units, so one form covers both lines at once.
        f.fckUnit = f.esUnit = u.name;
        check(f);
    }
    for (const auto& c : kSteelClasses) {
        FormState f;
        f.steelClass = c.label;
        check(f);
    }
    for (const auto& c : kExposureClasses) {
        FormState f;
        f.exposureClass = c.label;
        check(f);
    }
    for (const char* t : kStirrupLabels) {
        FormState f;
        // The preset stirrup and the largest stirrup take their texts from the same labels, though
        // they sit in different lines (27 and 38).
        f.presetStirrupDiameter = f.otherValues.largestStirrup = t;
        check(f);
    }
    for (const char* t : kLargestBarLabels) {
        FormState f;
        f.otherValues.largestBar = t;
        check(f);
    }
    // State 2 is the third, greyed state of these boxes; the other forms here leave it untried.
    FormState greyed;
    greyed.setAutomaticDPrime(2);
    greyed.setSameSteel(2);
    greyed.setAutomaticScale(2);
    check(greyed);
}

TEST_F(InputFile, RestoringTheInitialValuesIsALoadOfAFreshWindowsFile) {
    Fixture x;
    changeAll(x.f);
    x.f.resultSteelTheoretical.text = "6.57";
    // changeAll had enabled the d' box and locked the same-steel box, so the checks below show
    // that the enabled states go back too, not just the values.
    restoreInitialValues(x.r);
    EXPECT_EQ(inputFileLines(x.f), inputFileLines(FormState{}));
    EXPECT_EQ(x.f.resultSteelTheoretical.text, "");
    EXPECT_FALSE(x.f.dPrime.enabled);
    EXPECT_TRUE(x.f.sameSteel.enabled);
    EXPECT_TRUE(x.f.columnPictureVisible);
}

TEST_F(InputFile, FailedSaveKeepsThePreviousFile) {
    Fixture x;
    // The folder does not exist, so nothing can be created there and the save has to fail.
    x.s.InputFileName = path("no-such-folder/pilar.txt");
    const FileResult res = saveInputFile(x.r);
    EXPECT_FALSE(res.ok);
    EXPECT_NE(res.message.find("Não foi possível salvar"), std::string::npos);

    writeBytes("keep.txt", "old");
    x.s.InputFileName = path("keep.txt");
    {
        // The scope ends the limit before the checks and the later tests, since it holds for the
        // whole process. The 39 lines need far more than 8 bytes, so the write breaks off partway.
        const FileSizeLimit limit(8); // the new file cannot be written whole
        EXPECT_FALSE(saveInputFile(x.r).ok);
    }
    EXPECT_EQ(readBytes("keep.txt"), "old");
    // An exact listing also shows that the broken save left no temporary file.
    EXPECT_EQ(entries(dir), std::set<std::string>{"keep.txt"});
}

namespace {
// The save and load paths against what a file system can put in their way.
class InputFileSystemTest : public TempFolderTest {
  protected:
    std::string quoted(const std::string& name) const { return "\"" + path(name) + "\""; }
};

// Unlike anything a save produces, so a file that still holds it was not touched. Its 12 bytes
// also exceed the 8-byte limit used further down.
const std::string kOldFile = "old values\r\n";

// The bytes a save of a fresh window must give, for comparison with the file on disk.
std::string savedBytes() {
    Fixture x;
    return utf8ToCp1252(inputFileLines(x.f));
}
} // namespace

TEST_F(InputFileSystemTest, LoadRefusesWhatIsNotARegularFileAtOnce) {
    // Nobody opens the writing end, so an ordinary blocking open for reading would wait for ever.
    ASSERT_EQ(::mkfifo(path("pipe.txt").c_str(), 0644), 0);
    fs::create_directory(dir / "folder.txt");
    for (const std::string name : {"pipe.txt", "folder.txt"}) {
        SCOPED_TRACE(name);
        const std::string file = path(name);
        // In a child, so a load that waits on the pipe ends at the alarm.
        const ChildOutcome c = inChild(
            [&] {
                Fixture x;
                changeAll(x.f);
                const std::string before = inputFileLines(x.f);
                x.s.InputFileName = file;
                const FileResult res = loadInputFile(x.r);
                // Failures recorded in a forked child would stay in its own memory, so the message
                // and the state of the controls travel back in the returned text, where the parent
                // compares them.
                return res.message + (inputFileLines(x.f) == before ? "" : " (controls changed)");
            },
            20);
        ASSERT_TRUE(c.exited) << "the load waited on " << name;
        EXPECT_EQ(c.text, "Não foi possível ler o arquivo " + quoted(name) + ".");
    }
}

TEST_F(InputFileSystemTest, FileWithoutReadPermissionChangesNothing) {
    writeBytes(dir / "secret.txt", savedBytes());
    ::chmod(path("secret.txt").c_str(), 0);
    const std::string file = path("secret.txt");
    // Root reads it anyway: the user the program normally runs as.
    const ChildOutcome c = inChild([&] {
        // Returned as text, so a failed drop shows up as a mismatch below instead of passing
        // unnoticed.
        if (!dropToUnprivilegedUser()) return std::string("could not drop privileges");
        Fixture x;
        changeAll(x.f);
        const std::string before = inputFileLines(x.f);
        x.s.InputFileName = file;
        const FileResult res = loadInputFile(x.r);
        return res.message + (inputFileLines(x.f) == before ? "" : " (controls changed)");
    });
    EXPECT_EQ(c.text, "Não foi possível ler o arquivo " + quoted("secret.txt") + ".");
}

TEST_F(InputFileSystemTest, SaveLeavesEntriesAtTheFormerTemporaryNameAlone) {
    writeBytes(dir / "victim.txt", "victim");
    // Set by the pipe case and held open until the loop is over, so the pipe has a reader during
    // the save.
    int reader = -1;
    // `make` puts an entry at the temporary name beside the target, and `untouched` tells whether
    // the same kind of entry, with its content where that matters, is still there after the save.
    struct Case {
        const char* target;
        std::function<void(const fs::path&)> make;
        std::function<bool(const fs::path&)> untouched;
    };
    const Case cases[] = {
        {"link.txt", [](const fs::path& p) { fs::create_symlink("victim.txt", p); },
         [](const fs::path& p) { return isLink(p) && fs::read_symlink(p) == "victim.txt"; }},
        // With a reader at the other end, a save that opened the pipe would
        // not block but pour the values into it.
        {"pipe.txt",
         [&](const fs::path& p) {
             ::mkfifo(p.c_str(), 0644);
             // O_NONBLOCK lets the reading end open at once although there is no writer yet.
             reader = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
         },
         isFifo},
        {"folder.txt", [](const fs::path& p) { fs::create_directory(p); },
         [](const fs::path& p) { return fs::is_directory(fs::symlink_status(p)); }},
        {"file.txt", [](const fs::path& p) { writeBytes(p, "stale"); },
         [](const fs::path& p) { return readBytes(p) == "stale"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        writeBytes(dir / c.target, kOldFile);
        // For "link.txt" this is ".link.txt.tmp" in the same folder.
        const fs::path stale = dir / ("." + std::string(c.target) + ".tmp");
        c.make(stale);
        Fixture x;
        x.s.InputFileName = path(c.target);
        const FileResult res = saveInputFile(x.r);
        EXPECT_TRUE(res.ok) << res.message;
        EXPECT_TRUE(c.untouched(stale));
        // symlink_status does not follow links, so a link moved over the target is seen as a link.
        // Skipping the rest matters for the pipe: reading its bytes could block.
        if (!fs::is_regular_file(fs::symlink_status(dir / c.target))) {
            ADD_FAILURE() << "the target was replaced by what stood at the temporary name";
            continue;
        }
        EXPECT_EQ(readBytes(dir / c.target), savedBytes());
    }
    if (reader >= 0) ::close(reader);
    // The link at the temporary name pointed here; a save that wrote through it would have
    // overwritten this text.
    EXPECT_EQ(readBytes(dir / "victim.txt"), "victim");
    // victim.txt plus a target and a temporary-name entry for each of the 4 cases: 1 + 2 * 4 = 9.
    EXPECT_EQ(entries(dir).size(), 1 + 2 * std::size(cases)) << "a temporary was left behind";
}

TEST_F(InputFileSystemTest, SaveKeepsWhatTheUserSetOnTheFile) {
    writeBytes(dir / "private.txt", kOldFile);
    ::chmod(path("private.txt").c_str(), 0600);
    writeBytes(dir / "real.txt", kOldFile);
    ::chmod(path("real.txt").c_str(), 0640);
    fs::create_symlink("real.txt", dir / "link.txt");
    // Written before the mode is set, since an ordinary user could not write to it at 0444.
    writeBytes(dir / "read-only.txt", kOldFile);
    ::chmod(path("read-only.txt").c_str(), 0444);
    struct Case {
        const char* name;
        // Differs from `name` for the link: the values must arrive in real.txt, and modeOf, which
        // does not follow links, has to be asked about that file.
        const char* file; // what holds the bytes afterwards
        mode_t mode;
        std::string message; // empty: saved
    };
    const Case cases[] = {
        {"private.txt", "private.txt", 0600, ""},
        {"link.txt", "real.txt", 0640, ""},
        // Refused on its bits, so also when root runs the program.
        {"read-only.txt", "read-only.txt", 0444,
         "Não foi possível salvar o arquivo " + quoted("read-only.txt") +
             ": o arquivo é somente para leitura. O arquivo anterior foi mantido."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture x;
        x.s.InputFileName = path(c.name);
        const FileResult res = saveInputFile(x.r);
        EXPECT_EQ(res.ok, c.message.empty());
        EXPECT_EQ(res.message, c.message);
        EXPECT_EQ(readBytes(dir / c.file), c.message.empty() ? savedBytes() : kOldFile);
        EXPECT_EQ(modeOf(dir / c.file), c.mode);
    }
    // Saving through the link must leave the link in place, not put a regular file there.
    EXPECT_TRUE(isLink(dir / "link.txt"));
    // private.txt, real.txt, link.txt and read-only.txt.
    EXPECT_EQ(entries(dir).size(), 4u) << "a temporary was left behind";
}

TEST_F(InputFileSystemTest, FailedWritesSayWhyAndKeepThePreviousFile) {
    struct Case {
        const char* what;
        // Runs before the old file is written, because a file system mounted on the folder
        // afterwards would hide that file.
        std::function<std::string(const fs::path&)> prepare; // "" or why it cannot be done
        std::function<void(const fs::path&)> pressure;       // after the old file is there
        std::string why;
    };
    const Case cases[] = {
        {"file size limit", [](const fs::path&) { return std::string(); },
         [](const fs::path&) {
             // Lowers the hard limit too, which an ordinary process cannot raise again; that does
             // no harm, as it happens in the child. It must come after the 12-byte old file is
             // written, which would not fit in 8 bytes.
             const rlimit small{8, 8};
             ::setrlimit(RLIMIT_FSIZE, &small);
             // The default action of SIGXFSZ ends the process; ignored, the write fails with EFBIG
             // and the save can report the reason.
             std::signal(SIGXFSZ, SIG_IGN);
         },
         "o arquivo passa do tamanho máximo permitido"},
        {"full disk", [](const fs::path& d) { return mountPrivateTmpfs(d, 64 * 1024); },
         [](const fs::path& d) { fillFileSystem(d, "filler"); }, "não há espaço livre no disco"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path disk = dir / (std::string(c.what) == "full disk" ? "disk" : "limit");
        fs::create_directory(disk);
        const std::string file = (disk / "pilar.txt").string();
        const ChildOutcome out = inChild([&] {
            // The prefix marks a case the machine does not allow, such as a refused mount, so the
            // parent can tell it from a failed save.
            if (const std::string why = c.prepare(disk); !why.empty()) return "skip: " + why;
            writeBytes(file, kOldFile);
            c.pressure(disk);
            Fixture x;
            x.s.InputFileName = file;
            const FileResult res = saveInputFile(x.r);
            std::string names;
            // The filler is the test's own file; any other name besides pilar.txt would be a
            // leftover temporary.
            for (const auto& n : entries(disk))
                if (n != "filler") names += n + " ";
            // Listing and content are read in the child because the private mount does not exist
            // for the parent, which would see an empty folder.
            return res.message + " | " + names + "| " + readBytes(file);
        });
        // rfind from position 0 matches at the start alone. A case that cannot be set up is
        // printed and passed over, not failed.
        if (out.text.rfind("skip: ", 0) == 0) {
            std::printf("%s: %s\n", c.what, out.text.c_str());
            continue;
        }
        EXPECT_EQ(out.text, "Não foi possível salvar o arquivo \"" + file + "\": " + c.why +
                                ". O arquivo anterior foi mantido. | pilar.txt | " + kOldFile);
    }
}

TEST(Cp1252, RoundTripOfThePortugueseLetters) {
    const std::string text = "Aço CA-50A — “Padrão” ã é € ";
    EXPECT_EQ(cp1252ToUtf8(utf8ToCp1252(text)), text);
    EXPECT_EQ(utf8ToCp1252("ç"), "\xE7");
    // The character takes three bytes in UTF-8 but becomes a single "?": the replacement is per
    // character, not per byte.
    EXPECT_EQ(utf8ToCp1252("⌀"), "?");
    EXPECT_EQ(cp1252ToUtf8("\x80"), "€");
}

// A values file another editor saved as UTF-8, with or without the byte-order
// mark, loads as the Windows-1252 one does; the save is Windows-1252 again.
// A Windows-1252 file is never taken for UTF-8 (its "ç" alone is no UTF-8).
TEST_F(InputFile, Utf8FileLoadsAndSavesBackAsWindows1252) {
    Fixture a;
    changeAll(a.f);
    a.f.identification.obra = "Edifício São João — “Bloco A”";
    const std::string utf8 = inputFileLines(a.f); // the program's lines, in UTF-8
    const std::string cp1252 = utf8ToCp1252(utf8);
    // With plain ASCII text the three variants below would not differ in encoding, and the loop
    // would prove nothing.
    ASSERT_NE(utf8, cp1252);
    for (const std::string& bytes : {utf8, "\xEF\xBB\xBF" + utf8, cp1252}) {
        Fixture b;
        b.s.InputFileName = path("pilar.txt");
        writeBytes("pilar.txt", bytes);
        ASSERT_TRUE(loadInputFile(b.r).ok);
        EXPECT_EQ(b.f.steelClass, "Aço CA-60B");
        EXPECT_EQ(b.f.identification.obra, a.f.identification.obra);
        EXPECT_EQ(inputFileLines(b.f), utf8);
        // Saved under another name, so the bytes compared come from this save and not from the
        // file just loaded.
        b.s.InputFileName = path("salvo.txt");
        ASSERT_TRUE(saveInputFile(b.r).ok);
        // The same bytes are expected in each round, so neither UTF-8 nor the byte-order mark may
        // carry over from the loaded file.
        EXPECT_EQ(readBytes("salvo.txt"), cp1252);
    }
    // A character Windows-1252 cannot hold loads as the "?" a save writes.
    Fixture c;
    // The lines already hold an obra entry; the appended one comes later and wins.
    ASSERT_TRUE(loadInputBytes(c.r, utf8 + "obra=Torre Δ\r\n").ok);
    EXPECT_EQ(c.f.identification.obra, "Torre ?");
}

TEST(Cp1252, Utf8IsValidatedAndTheFileTextChosen) {
    EXPECT_TRUE(isValidUtf8("Aço ≥ 𝛗"));
    // In order: a lead byte without its continuation bytes, an overlong form of "/", the surrogate
    // U+D800, the value U+110000 just past the last code point U+10FFFF, and a three-byte sequence
    // cut after two.
    for (const char* bad : {"\xE7o", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"})
        EXPECT_FALSE(isValidUtf8(bad)) << bad;
    // 0xE7 followed by "o" is not valid UTF-8, so the bytes are taken as Windows-1252; the next
    // line has the same letter as C3 A7, which is valid and stays as it is.
    EXPECT_EQ(valuesFileText("A\xE7o"), "Aço");
    EXPECT_EQ(valuesFileText("A\xC3\xA7o"), "Aço");
    // The mark is a string of its own because "\xBFabc" in one literal would read a, b and c as
    // further hex digits.
    EXPECT_EQ(valuesFileText(std::string("\xEF\xBB\xBF") + "abc"), "abc");
    EXPECT_EQ(valuesFileText("abc"), "abc");
    EXPECT_TRUE(fitsCp1252("Pavimento térreo — € “1º”"));
    EXPECT_FALSE(fitsCp1252("Torre Δ"));
    // A "?" the user typed does fit, so the answer cannot come from looking for "?" in the
    // converted text.
    EXPECT_TRUE(fitsCp1252("P1?"));
}
