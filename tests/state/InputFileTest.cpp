/*
 * Saves a form with Grava32, loads it with Carrega33 and compares the controls, the bytes on disk
 * and the messages. Both take their file name from InputFileName and work on the form behind the
 * same Run. A file has 39 lines in a fixed order, in code page 1252 with CRLF ends, and
 * inputFileLines gives the same content in UTF-8, which makes it the yardstick for whether a form
 * changed. The later tests set up pipes, links, permissions and full disks; what could block or
 * limit the whole process runs in a child, which hands its findings back as text.
 */
#include "state/InputFile.h"
#include "FileSystemHelpers.h"
#include "RecordingDialogs.h"
#include "state/Cp1252.h"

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
// The Run works on the four objects declared before it, so it has to stay last: members are
// initialised in the order of declaration. A name set in s after construction is therefore seen by
// the save and the load.
struct Fixture {
    DesignState s;
    FormState f;
    RecordingDialogs d;
    FixedTextMeasure m;
    Run r{s, f, d, m, kPoint};
};

class InputFileTest : public ::testing::Test {
  protected:
    fs::path dir;
    void SetUp() override {
        // The test's name is part of the folder's, so tests of this class do not share files. The
        // folder is emptied before use too, because an interrupted run never reaches TearDown.
        dir = fs::temp_directory_path() /
              ("zureva-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    void writeBytes(const std::string& name, const std::string& bytes) const {
        // The stream is a temporary: it is flushed and closed at the end of the statement, before
        // a load opens the file.
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    // A file that cannot be opened comes back as an empty string, not as an error.
    std::string readBytes(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        std::stringstream b;
        b << in.rdbuf();
        return b.str();
    }
};

// Every one of the 39 controls away from its initial state.
void changeAll(FormState& f) {
    f.Text23.text = "280";
    f.Text1.text = "25";
    f.Text2.text = "60";
    f.Text31.text = "2";
    f.Text32.text = "5";
    f.Text4.text = "3";
    f.Text5.text = "5";
    // Check boxes and options go through their setters so that linked state follows: this call
    // enables Text3, and setOption6 below clears Option5 and locks Check5.
    f.setCheck1(0);
    f.Text3.text = "4.125";
    f.Text16.text = "-120.5";
    f.Text17.text = "2500";
    f.Text18.text = "30";
    f.Text20.text = "20500";
    f.Text21.text = "1.4";
    f.Text22.text = "1.1";
    f.Combo4 = "Tf";
    f.Combo5 = "Tf.m";
    f.Combo6 = "Kgf/cm2";
    f.Combo1 = "Aço CA-60B";
    f.Combo7 = "MPa";
    f.setOption6(true);
    f.Combo3 = "8 mm (5/16'')";
    f.setOption7(0, true);
    f.Combo2 = "IV";
    f.setOption2(true);
    // The lone quote here and the comma in the next text must survive the round trip: a line holds
    // its text as it is, not as quoted or comma-separated fields.
    f.form8.Text2.text = "\"2,5";
    f.form8.Text1.text = "0.00001, fino";
    f.setCheck2(0);
    f.Text6.text = "12.050";
    f.form8.Combo1 = "6.3 mm (1/4'')";
    f.form8.Combo3 = "25 mm (1'')";
}
} // namespace

TEST_F(InputFileTest, InitialControlsWriteTheDefaultFile) {
    Fixture x;
    x.s.InputFileName = path("Padrão.txt");
    ASSERT_TRUE(Grava32(x.r).ok);
    const std::string expected =
        "300\r\n20\r\n50\r\n1\r\n1\r\n2\r\n4\r\n3\r\nFalse\r\nFalse\r\n 1 \r\n400\r\n10000\r\n"
        "20\r\n21000\r\n1.5\r\n1.15\r\nKN\r\nKN.cm\r\nMPa\r\nA\xE7o CA-50A\r\nKN/cm2\r\nFalse\r\n"
        " 0 \r\nTrue\r\nFalse\r\n5 mm\r\nFalse\r\nTrue\r\nII\r\nTrue\r\nFalse\r\n1\r\n0.0001\r\n"
        "5\r\nFalse\r\n 1 \r\n10 mm (3/8'')\r\n40 mm\r\n";
    EXPECT_EQ(readBytes("Padrão.txt"), expected);
}

TEST_F(InputFileTest, RoundTripKeepsAll39Controls) {
    Fixture a;
    changeAll(a.f);
    a.s.InputFileName = path("pilar.txt");
    ASSERT_TRUE(Grava32(a.r).ok);

    Fixture b;
    b.s.InputFileName = a.s.InputFileName;
    // A stale result, so that the load has something to clear.
    b.f.Text9.text = "6,57";
    ASSERT_TRUE(Carrega33(b.r).ok);
    EXPECT_EQ(inputFileLines(b.f), inputFileLines(a.f));
    EXPECT_EQ(b.f.Text9.text, "") << "loading clears the results";
    EXPECT_TRUE(b.f.Image1Visible);
    EXPECT_FALSE(b.f.Check5.enabled) << "manual stirrups lock the same-steel box";
    EXPECT_FALSE(b.f.Option1.value);
    EXPECT_TRUE(b.f.Text3.enabled);
}

TEST_F(InputFileTest, CheckBoxClickRunsAfterTheEnabledLines) {
    // d' automatic ticked before loading; the file clears it: the click of
    // Check1 runs after lines 9 and 10 and enables the d' box again.
    Fixture a;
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
    ASSERT_TRUE(Carrega33(b.r).ok);
    EXPECT_EQ(b.f.Check1.value, 0);
    EXPECT_TRUE(b.f.Text3.enabled);
    EXPECT_TRUE(b.f.Command17Enabled);
}

TEST_F(InputFileTest, UnreadableFilesChangeNothing) {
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
        // The three lines of short.txt are the first three of the default file, so on a changed
        // form even a partial load would show. The line count has to be checked before a control
        // is touched.
        changeAll(x.f);
        x.f.Text10.text = "6.57";
        const std::string before = inputFileLines(x.f);
        if (c.bytes) writeBytes(c.name, c.bytes);
        x.s.InputFileName = path(c.name);
        const FileResult res = Carrega33(x.r);
        EXPECT_FALSE(res.ok) << c.name;
        EXPECT_NE(res.message.find(c.message), std::string::npos) << res.message;
        EXPECT_EQ(inputFileLines(x.f), before) << c.name;
        EXPECT_EQ(x.f.Text10.text, "6.57") << "nothing half-loaded, results kept";
    }
}

TEST_F(InputFileTest, DirectoryIsNotAValuesFile) {
    Fixture x;
    fs::create_directories(dir / "pasta.txt");
    x.s.InputFileName = path("pasta.txt");
    EXPECT_FALSE(Carrega33(x.r).ok);
}

TEST_F(InputFileTest, UnknownFlagAndStateLinesKeepTheControl) {
    Fixture a;
    std::string text = inputFileLines(a.f);
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    lines[24] = "talvez\r"; // Option5
    lines[36] = " x \r";    // Check2
    lines[30] = "TRUE\r";   // Option1, letter case ignored
    std::string out;
    for (auto& l : lines) out += l + "\n";
    // The lines were edited in UTF-8 and are converted only here, whereas the test above converts
    // before it splits them.
    writeBytes("odd.txt", utf8ToCp1252(out));
    Fixture b;
    b.s.InputFileName = path("odd.txt");
    ASSERT_TRUE(Carrega33(b.r).ok);
    // An unknown word neither fails the load nor counts as False: the fresh form keeps its initial
    // True, and likewise Check2 keeps its 1.
    EXPECT_TRUE(b.f.Option5.value);
    EXPECT_EQ(b.f.Check2.value, 1);
    EXPECT_TRUE(b.f.Option1.value);
}

TEST_F(InputFileTest, FailedSaveKeepsThePreviousFile) {
    Fixture x;
    x.s.InputFileName = path("no-such-folder/pilar.txt");
    const FileResult res = Grava32(x.r);
    EXPECT_FALSE(res.ok);
    EXPECT_NE(res.message.find("Não foi possível salvar"), std::string::npos);

    writeBytes("keep.txt", "old");
    x.s.InputFileName = path("keep.txt");
    {
        // The limit is confined to this block so that it does not outlast the save it is meant to
        // break.
        const FileSizeLimit limit(8); // the new file cannot be written whole
        EXPECT_FALSE(Grava32(x.r).ok);
    }
    EXPECT_EQ(readBytes("keep.txt"), "old");
    // The exact listing shows two things: the broken save left no partial file, and the earlier
    // one did not create the missing folder.
    EXPECT_EQ(entries(dir), std::set<std::string>{"keep.txt"});
}

namespace {
// The save and load paths against what a file system can put in their way.
class InputFileSystemTest : public TempFolderTest {
  protected:
    // Messages name the file by its full path in double quotes.
    std::string quoted(const std::string& name) const { return "\"" + path(name) + "\""; }
};

// Differs from what a save writes, so a comparison tells at once whether the old or the new
// content is in place.
const std::string kOldFile = "old values\r\n";

// The bytes expected from saving an untouched form. It fits only tests that save a Fixture without
// changing its controls.
std::string savedBytes() {
    Fixture x;
    return utf8ToCp1252(inputFileLines(x.f));
}
} // namespace

TEST_F(InputFileSystemTest, LoadRefusesWhatIsNotARegularFileAtOnce) {
    // Opening a pipe for reading normally waits until a writer comes, and here none does: the load
    // must find out what kind of entry it is before it can get stuck.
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
                const FileResult res = Carrega33(x.r);
                // Any change to the controls is appended to the message, so the one comparison in
                // the parent covers both.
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
        // Rights are dropped before the load and only in the child; the parent keeps its own for
        // removing the folder. If dropping fails, this text differs from the expected message and
        // the test fails.
        if (!dropToUnprivilegedUser()) return std::string("could not drop privileges");
        Fixture x;
        changeAll(x.f);
        const std::string before = inputFileLines(x.f);
        x.s.InputFileName = file;
        const FileResult res = Carrega33(x.r);
        return res.message + (inputFileLines(x.f) == before ? "" : " (controls changed)");
    });
    EXPECT_EQ(c.text, "Não foi possível ler o arquivo " + quoted("secret.txt") + ".");
}

TEST_F(InputFileSystemTest, SaveLeavesEntriesAtTheFormerTemporaryNameAlone) {
    writeBytes(dir / "victim.txt", "victim");
    // Stays -1 until the pipe case opens its reading end, which is closed after the loop.
    int reader = -1;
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
             // O_NONBLOCK lets the open return although nobody is writing yet.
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
        // For link.txt this is .link.txt.tmp, in the same folder as the target.
        const fs::path stale = dir / ("." + std::string(c.target) + ".tmp");
        c.make(stale);
        Fixture x;
        x.s.InputFileName = path(c.target);
        const FileResult res = Grava32(x.r);
        EXPECT_TRUE(res.ok) << res.message;
        EXPECT_TRUE(c.untouched(stale));
        // symlink_status looks at the entry itself, not at what a link points to. A target that
        // has become a pipe must not be read below, as that could block, hence the continue.
        if (!fs::is_regular_file(fs::symlink_status(dir / c.target))) {
            ADD_FAILURE() << "the target was replaced by what stood at the temporary name";
            continue;
        }
        EXPECT_EQ(readBytes(dir / c.target), savedBytes());
    }
    if (reader >= 0) ::close(reader);
    // Writing through the link at .link.txt.tmp would have ended up in this file.
    EXPECT_EQ(readBytes(dir / "victim.txt"), "victim");
    // victim.txt plus a target and a stale entry for each of the four cases: 1 + 2 · 4 = 9.
    EXPECT_EQ(entries(dir).size(), 1 + 2 * std::size(cases)) << "a temporary was left behind";
}

TEST_F(InputFileSystemTest, SaveKeepsWhatTheUserSetOnTheFile) {
    writeBytes(dir / "private.txt", kOldFile);
    ::chmod(path("private.txt").c_str(), 0600);
    writeBytes(dir / "real.txt", kOldFile);
    ::chmod(path("real.txt").c_str(), 0640);
    // Saving under the link's name must put the new values into real.txt, keep its 0640 and leave
    // the link a link.
    fs::create_symlink("real.txt", dir / "link.txt");
    writeBytes(dir / "read-only.txt", kOldFile);
    ::chmod(path("read-only.txt").c_str(), 0444);
    struct Case {
        const char* name;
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
        const FileResult res = Grava32(x.r);
        EXPECT_EQ(res.ok, c.message.empty());
        EXPECT_EQ(res.message, c.message);
        // A refused save must leave the old bytes, a successful one the complete new ones; the
        // empty message decides which is expected.
        EXPECT_EQ(readBytes(dir / c.file), c.message.empty() ? savedBytes() : kOldFile);
        EXPECT_EQ(modeOf(dir / c.file), c.mode);
    }
    EXPECT_TRUE(isLink(dir / "link.txt"));
    // private.txt, real.txt, link.txt and read-only.txt.
    EXPECT_EQ(entries(dir).size(), 4u) << "a temporary was left behind";
}

TEST_F(InputFileSystemTest, FailedWritesSayWhyAndKeepThePreviousFile) {
    struct Case {
        const char* what;
        std::function<std::string(const fs::path&)> prepare; // "" or why it cannot be done
        std::function<void(const fs::path&)> pressure;       // after the old file is there
        std::string why;
    };
    const Case cases[] = {
        {"file size limit", [](const fs::path&) { return std::string(); },
         [](const fs::path&) {
             // Eight bytes for both the soft and the hard limit. A process without privileges
             // cannot raise a hard limit again, one more reason to set it in a child.
             const rlimit small{8, 8};
             ::setrlimit(RLIMIT_FSIZE, &small);
             // By default this signal ends the process; ignored, the write fails with an error
             // that the save can report.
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
            // The mount may be refused by the system. The reason then travels back behind the
            // prefix "skip: " and the parent prints it and goes on without a failure.
            if (const std::string why = c.prepare(disk); !why.empty()) return "skip: " + why;
            // Must come before the pressure: these 12 bytes already exceed the limit of 8, and a
            // full disk would have no room for them.
            writeBytes(file, kOldFile);
            c.pressure(disk);
            Fixture x;
            x.s.InputFileName = file;
            const FileResult res = Grava32(x.r);
            std::string names;
            for (const auto& n : entries(disk))
                if (n != "filler") names += n + " ";
            return res.message + " | " + names + "| " + readBytes(file);
        });
        if (out.text.rfind("skip: ", 0) == 0) {
            std::printf("%s: %s\n", c.what, out.text.c_str());
            continue;
        }
        EXPECT_EQ(out.text, "Não foi possível salvar o arquivo \"" + file + "\": " + c.why +
                                ". O arquivo anterior foi mantido. | pilar.txt | " + kOldFile);
    }
}

TEST(Cp1252, RoundTripOfThePortugueseLetters) {
    // The dash, the curly quotes and € lie between 80 and 9F, where code page 1252 differs from
    // Latin-1.
    const std::string text = "Aço CA-50A — “Padrão” ã é € ";
    EXPECT_EQ(cp1252ToUtf8(utf8ToCp1252(text)), text);
    EXPECT_EQ(utf8ToCp1252("ç"), "\xE7");
    // A character that the code page does not have becomes a question mark, so this direction can
    // lose text.
    EXPECT_EQ(utf8ToCp1252("⌀"), "?");
    EXPECT_EQ(cp1252ToUtf8("\x80"), "€");
}
