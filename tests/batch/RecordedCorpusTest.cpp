// Every case of the recorded corpus (tests/data/corpus) gives the batch tool's
// recorded answer: every recorded key of the JSON report with the same text,
// the same exit status and the sketch byte for byte. It pins every number,
// text and drawing of the run and the search across changes that must not
// alter them, while a key added to the report needs no new recording;
// tools/record-corpus.sh records it.
#include "RecordedAnswer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
const QString kCorpus = QString(ZUREVA_TEST_DATA) + "/corpus";
// A shifted array can differ at every item; the first ones tell the story.
constexpr size_t kShownDifferences = 30;

std::vector<std::string> caseNames() {
    std::vector<std::string> names;
    for (const QString& f : QDir(kCorpus).entryList({"*.txt"}, QDir::Files, QDir::Name))
        names.push_back(f.chopped(4).toStdString());
    return names;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class RecordedCorpus : public ::testing::TestWithParam<std::string> {};
} // namespace

TEST_P(RecordedCorpus, GivesTheRecordedAnswer) {
    const QString name = QString::fromStdString(GetParam());
    QTemporaryDir dir; // empty: no "Padrão.txt"
    ASSERT_TRUE(QFile::copy(kCorpus + "/" + name + ".txt", dir.path() + "/" + name + ".txt"));
    QStringList args{"--json", "--fixed-metrics"};
    args += QString::fromUtf8(readAll(kCorpus + "/" + name + ".args"))
                .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    args += {"--svg", "sketch.svg", name + ".txt"};
    QProcess p;
    p.setWorkingDirectory(dir.path());
    p.start(QString(ZUREVA_BINARY_DIR) + "/zureva-batch", args);
    ASSERT_TRUE(p.waitForFinished(120000));
    const QByteArray out =
        p.readAllStandardOutput() + "exit " + QByteArray::number(p.exitCode()) + "\n";
    const auto differences = answerDifferences(
        GetParam(), readAll(kCorpus + "/" + name + ".out").toStdString(), out.toStdString());
    std::string report;
    for (size_t i = 0; i < differences.size() && i < kShownDifferences; ++i)
        report += differences[i] + "\n";
    if (differences.size() > kShownDifferences)
        report += "... and " + std::to_string(differences.size() - kShownDifferences) + " more\n";
    if (!differences.empty())
        ADD_FAILURE() << report
                      << "(when the change is intended, re-record the case with "
                         "tools/record-corpus.sh)";
    const QByteArray svg = readAll(dir.path() + "/sketch.svg");
    EXPECT_EQ(svg.toStdString(), readAll(kCorpus + "/" + name + ".svg").toStdString());
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordedCorpus, ::testing::ValuesIn(caseNames()),
                         [](const auto& info) {
                             std::string n = info.param;
                             for (auto& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });
