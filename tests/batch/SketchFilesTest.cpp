/*
 * Runs the batch tool as a separate process in a temporary folder and checks the sketch files it
 * writes as PNG, SVG and PDF. The first test draws the initial inputs in one run and compares the
 * image size, the file signatures and the sketch described in the JSON report. The other two make
 * writing fail, through a missing folder and through a file size limit, and expect exit status 2
 * with a message. Under the limit, the folder must also end up as it was before the run.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

namespace {
struct Out {
    int exitCode = -1;
    QByteArray out, err;
};

Out batch(const QStringList& args, const QString& dir) {
    QProcess p;
    p.setWorkingDirectory(dir);
    // Fixed metrics: label positions are the same on every machine.
    p.start(QString(ZUREVA_BINARY_DIR) + "/zureva-batch", QStringList{"--fixed-metrics"} + args);
    p.waitForFinished(120000);
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

// A file that cannot be opened gives an empty array, so a missing output fails the signature check
// that follows.
QByteArray head(const QString& path, int n) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.read(n);
}
} // namespace

// The initial inputs drawn into the three formats, and the sketch in the report.
TEST(SketchFiles, WritesTheFrameAndReportsTheSketch) {
    QTemporaryDir dir;
    const QString png = dir.filePath("s.png"), svg = dir.filePath("s.svg"),
                  pdf = dir.filePath("s.pdf");
    const Out r =
        batch({"--json", "--decimal", ",", "--png", png, "--svg", svg, "--pdf", pdf}, dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    const QImage img(png);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(390, 420));
    EXPECT_TRUE(head(svg, 400).contains("<svg"));
    EXPECT_TRUE(head(pdf, 5).startsWith("%PDF"));

    const QJsonObject k = QJsonDocument::fromJson(r.out).object()["sketch"].toObject();
    EXPECT_EQ(k["layout"].toString(), "horizontal");
    EXPECT_EQ(k["lines"].toInt(), 26);
    EXPECT_EQ(k["circles"].toInt(), 8);
    EXPECT_EQ(k["scale_text"].toString(), "116.800");
    const QJsonArray labels = k["labels"].toArray();
    // The size is asserted, not just expected, because labels[2] and the caption slices below rely
    // on these positions. A label added or removed in the drawing shifts them all.
    ASSERT_EQ(labels.size(), 21); // 0..18 and the row-tie caption 19, 20
    QStringList captions;
    for (const auto& l : labels) captions << l.toObject()["caption"].toString();
    EXPECT_EQ(captions.mid(2, 1), QStringList{"N1="});
    EXPECT_EQ(captions.mid(6, 3), (QStringList{"8", " f", "12,5"}));
    EXPECT_EQ(captions.mid(19, 2), (QStringList{"N3= 2 x ", "25cm"}));
    const QJsonObject n1 = labels[2].toObject();
    EXPECT_EQ(n1["left"].toDouble(), 6020);
}

TEST(SketchFiles, AFileThatCannotBeWrittenFailsWithTwo) {
    QTemporaryDir dir;
    for (const char* option : {"--png", "--svg", "--pdf"}) {
        const Out r = batch({option, dir.filePath("nao/existe/s.x")}, dir.path());
        EXPECT_EQ(r.exitCode, 2) << option;
        EXPECT_TRUE(r.err.contains("gravar")) << option << r.err.toStdString();
    }
}

// A disk that takes no more (a file size limit, SIGXFSZ ignored) leaves
// nothing of a sketch file: a new one is not created, an old one keeps its
// bytes, and the tool says so.
TEST(SketchFiles, FileThatCannotBeWrittenWholeIsNotLeftBehind) {
    for (const char* option : {"--png", "--svg", "--pdf"}) {
        for (const bool existed : {false, true}) {
            SCOPED_TRACE(std::string(option) + (existed ? " over an old file" : " new"));
            QTemporaryDir dir;
            const QString file = dir.filePath("s.out");
            // The braces matter: `old` is flushed and closed when it goes out of scope, so its
            // three bytes are on disk before the tool starts.
            if (existed) {
                QFile old(file);
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                old.write("old");
            }
            QProcess p;
            p.setWorkingDirectory(dir.path());
            // Runs in the child before exec, so the test process keeps its own limit and signal
            // handling. An ignored signal stays ignored across exec; a write past 1024 bytes then
            // fails with an error the tool can report, instead of the signal ending it.
            p.setChildProcessModifier([] {
                const rlimit limit{1024, 1024};
                ::setrlimit(RLIMIT_FSIZE, &limit);
                std::signal(SIGXFSZ, SIG_IGN);
            });
            p.start(QString(ZUREVA_BINARY_DIR) + "/zureva-batch",
                    {"--fixed-metrics", option, file});
            ASSERT_TRUE(p.waitForFinished(120000));
            EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(p.exitCode(), 2);
            const QString err = QString::fromUtf8(p.readAllStandardError());
            EXPECT_TRUE(err.contains(QString::fromUtf8("Não foi possível gravar o arquivo")))
                << err.toStdString();
            EXPECT_TRUE(err.contains(QString::fromUtf8("passa do tamanho máximo permitido")))
                << err.toStdString();
            // Hidden entries are included, so a partly written temporary file would be found even
            // under a dot name.
            const QStringList left = QDir(dir.path())
                                         .entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                    QDir::NoDotAndDotDot);
            EXPECT_EQ(left, existed ? QStringList{"s.out"} : QStringList{});
            if (existed) {
                EXPECT_EQ(head(file, 100), "old");
            }
        }
    }
}
