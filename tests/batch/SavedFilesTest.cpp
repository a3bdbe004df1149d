// The batch tool's --save and its values file against the file system.
#include <QByteArray>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {
struct Outcome {
    bool finished = false;
    int exitCode = -1;
    QByteArray out, err;
};

// `fileSizeLimit` bytes at most per file for the tool (SIGXFSZ left at its
// default: the tool must survive the limit and report it).
Outcome batch(const QStringList& args, const QString& dir, rlim_t fileSizeLimit = RLIM_INFINITY,
              int waitMs = 120000) {
    QProcess p;
    p.setWorkingDirectory(dir);
    // The modifier runs in the child between fork and exec, so the limit binds the tool alone and
    // the test process can still write its own files. Soft and hard limit get the same value, so
    // an unprivileged tool cannot raise it again.
    if (fileSizeLimit != RLIM_INFINITY)
        p.setChildProcessModifier([fileSizeLimit] {
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    p.start(QString(ZUREVA_BINARY_DIR) + "/zureva-batch", args);
    Outcome o;
    // A timeout is recorded rather than asserted, so that a test watching for a hang can give its
    // own message. A tool still running on return is killed by the destructor of p.
    o.finished = p.waitForFinished(waitMs);
    // exitCode() means something only after a normal exit; a crash becomes -1, which matches no
    // status expected below.
    o.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    o.out = p.readAllStandardOutput();
    o.err = p.readAllStandardError();
    return o;
}

// Binary mode keeps the CRLF pairs and single-byte accents as given. The stream is a temporary,
// flushed and closed by the end of the statement, before the tool starts on the file.
void writeFile(const QString& path, const std::string& bytes) {
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

std::string readFile(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::stringstream b;
    b << in.rdbuf();
    return b.str();
}

// Hidden and system entries count too, so that a leftover dot file or a dangling link shows up.
// Sorting by name lets two listings be compared with ==.
QStringList entries(const QString& dir) {
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The 39 lines a save of the untouched initial states must give, and the base of the variants
// below. The bytes matter: CRLF ends, three lines with a blank on both sides, and \xE7 as the
// Latin-1 ç.
const std::string kInitialFile =
    "300\r\n20\r\n50\r\n1\r\n1\r\n2\r\n4\r\n3\r\nFalse\r\nFalse\r\n 1 \r\n400\r\n10000\r\n"
    "20\r\n21000\r\n1.5\r\n1.15\r\nKN\r\nKN.cm\r\nMPa\r\nA\xE7o CA-50A\r\nKN/cm2\r\nFalse\r\n"
    " 0 \r\nTrue\r\nFalse\r\n5 mm\r\nFalse\r\nTrue\r\nII\r\nTrue\r\nFalse\r\n1\r\n0.0001\r\n"
    "5\r\nFalse\r\n 1 \r\n10 mm (3/8'')\r\n40 mm\r\n";

// The search resumes after the inserted text, so a replacement that contains `from` is not
// replaced again. With CRLF to LF, "a\r\nb\r\n" is changed at 1, the search goes on from 2 and
// finds the next pair at 3. `from` must not be empty, or the loop never ends.
std::string replaced(std::string s, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size())
        s.replace(at, from.size(), to);
    return s;
}
} // namespace

TEST(SavedFiles, SaveWritesTheInputsAsReadThenTheRunFollows) {
    // LF line ends, a flag in odd letter case, a check state without its
    // blanks and lines past the 39th: written back as the window writes them.
    std::string loose = replaced(kInitialFile, "\r\n", "\n");
    loose = replaced(loose, "\nTrue\nFalse\n5 mm", "\ntRUE\nFalse\n5 mm");
    // The 8 characters are a line break, " 1 ", a line break and 400. The 400 singles out the
    // first of the two " 1 " lines.
    loose.replace(loose.find("\n 1 \n400"), 8, "\n1\n400");
    loose += "linha a mais\nmais uma\n";
    const std::string longer = replaced(kInitialFile, "300\r\n20\r\n50", "450\r\n20\r\n50");
    struct Case {
        const char* what;
        const char* values; // nullptr: no values file given
        std::string valuesBytes;
        bool asDefault; // the bytes are "Padrão.txt" instead
        std::string saved;
        double length_cm;
    };
    const Case cases[] = {
        {"initial states", nullptr, "", false, kInitialFile, 300},
        {"default file", nullptr, longer, true, longer, 450},
        {"loose values file", "v.txt", loose, false, kInitialFile, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        QStringList args{"--json", "--save", "saida"};
        if (c.asDefault) writeFile(dir.filePath(QString::fromUtf8("Padrão.txt")), c.valuesBytes);
        if (c.values) {
            writeFile(dir.filePath(c.values), c.valuesBytes);
            args << dir.filePath(c.values);
        }
        const Outcome r = batch(args, dir.path());
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(readFile(dir.filePath("saida")), c.saved);
        EXPECT_FALSE(QFile::exists(dir.filePath("saida.txt"))) << "no extension is added";
        // The reported length ties the run to the saved inputs: 450 can come only from the default
        // file, since the initial states have 300.
        EXPECT_EQ(QJsonDocument::fromJson(r.out).object()["length_cm"].toDouble(), c.length_cm);
    }
}

TEST(SavedFiles, FailedSaveExitsWithTwoAndKeepsTheFile) {
    struct Case {
        const char* what;
        const char* target;
        mode_t mode; // of an "old" target; 0: none there
        rlim_t fileSizeLimit;
        const char* said;
    };
    // The 64 bytes are fewer than the 39 lines need. The three bytes of the old file are written
    // by the test process, outside the limit.
    const Case cases[] = {
        {"read-only target", "saida", 0444, RLIM_INFINITY, "é somente para leitura"},
        {"missing folder", "falta/saida", 0, RLIM_INFINITY, "Verifique se a pasta existe"},
        {"file size limit", "saida", 0644, 64, "passa do tamanho máximo permitido"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString target = dir.filePath(c.target);
        if (c.mode) {
            writeFile(target, "old");
            ::chmod(target.toLocal8Bit().constData(), c.mode);
        }
        // Listed once the old target is in place, so that an equal listing after the run means no
        // temporary file stayed behind.
        const QStringList before = entries(dir.path());
        const Outcome r = batch({"--json", "--save", target}, dir.path(), c.fileSizeLimit);
        EXPECT_EQ(r.exitCode, 2);
        const QString err = QString::fromUtf8(r.err);
        EXPECT_TRUE(err.contains(QString::fromUtf8("Não foi possível salvar")))
            << r.err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.said))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << "no run after a failed save";
        EXPECT_EQ(entries(dir.path()), before);
        if (c.mode) {
            EXPECT_EQ(readFile(target), "old");
        }
    }
}

TEST(SavedFiles, SaveGoesThroughALinkAndKeepsTheBits) {
    QTemporaryDir dir;
    writeFile(dir.filePath("real.txt"), "old");
    ::chmod(dir.filePath("real.txt").toLocal8Bit().constData(), 0600);
    ASSERT_TRUE(QFile::link("real.txt", dir.filePath("link.txt")));
    // Where a save used to write its temporary: a link to a file not to touch.
    writeFile(dir.filePath("victim.txt"), "victim");
    ASSERT_TRUE(QFile::link("victim.txt", dir.filePath(".link.txt.tmp")));
    const Outcome r = batch({"--save", dir.filePath("link.txt")}, dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The link must still be a link: a save that renamed a new file over it would leave a regular
    // file here and the old bytes in real.txt.
    EXPECT_EQ(QFileInfo(dir.filePath("link.txt")).symLinkTarget(), dir.filePath("real.txt"));
    EXPECT_EQ(readFile(dir.filePath("real.txt")), kInitialFile);
    struct stat st;
    ASSERT_EQ(::stat(dir.filePath("real.txt").toLocal8Bit().constData(), &st), 0);
    // The mask drops the file type and keeps the permission bits. 0600 is narrower than the usual
    // mode of a new file, so a replacement that did not take over the mode would show.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(readFile(dir.filePath("victim.txt")), "victim");
    EXPECT_EQ(entries(dir.path()),
              (QStringList{".link.txt.tmp", "link.txt", "real.txt", "victim.txt"}));
}

TEST(SavedFiles, ValuesThatAreNoRegularFileAreRefusedAtOnce) {
    struct Case {
        const char* what;
        const char* name;
        bool pipe; // else a folder
        bool asDefault;
        int exitCode;
    };
    const Case cases[] = {
        {"pipe as values file", "v.txt", true, false, 2},
        {"folder as values file", "v.txt", false, false, 2},
        // As the window starts: reported, and the run goes on.
        {"pipe as default file", "Padrão.txt", true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString file = dir.filePath(QString::fromUtf8(c.name));
        if (c.pipe)
            ASSERT_EQ(::mkfifo(file.toLocal8Bit().constData(), 0644), 0);
        else
            ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromUtf8(c.name)));
        const QStringList args = c.asDefault ? QStringList{"--json"} : QStringList{"--json", file};
        // A plain open of a pipe for reading blocks until someone opens it for writing, and nobody
        // does here. Hence the shorter wait of 30 s and the check of `finished` before the exit
        // code.
        const Outcome r = batch(args, dir.path(), RLIM_INFINITY, 30000);
        ASSERT_TRUE(r.finished) << "the tool waited on the pipe";
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        // The message names the file as the tool was given it: the bare name for the default file,
        // the full path for an argument.
        const QString name = c.asDefault ? QString::fromUtf8(c.name) : file;
        EXPECT_TRUE(QString::fromUtf8(r.err).contains(
            QString::fromUtf8("Não foi possível ler o arquivo \"") + name + "\"."))
            << r.err.toStdString();
    }
}
