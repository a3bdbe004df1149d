// The browser's batch tool, runJson, prints byte for byte what
// `zureva-batch --json --fixed-metrics` prints, with the same exit status:
// for every case of the recorded corpus, and for the options of the bar list,
// the minimum moment, the combinations, the drawing and the identification,
// right or refused.
#include "web/RunJson.h"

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

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Answer {
    std::string out; // standard output, then "exit N"
    std::string err; // the tool's own lines of standard error
};

// The lines the tool writes itself, without what Qt may add.
std::string toolLines(const QByteArray& err) {
    std::string lines;
    for (const QByteArray& line : err.split('\n'))
        if (line.startsWith("zureva-batch: ")) lines += line.toStdString() + "\n";
    return lines;
}

// Both tools on the same values file, each in an empty folder of its own
// (no "Padrão.txt").
void expectSameAnswer(const QString& caseName, const QStringList& options) {
    const QByteArray values = readAll(kCorpus + "/" + caseName + ".txt");
    QTemporaryDir dir;
    QFile file(dir.path() + "/" + caseName + ".txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(values);
    file.close();
    QProcess p;
    p.setWorkingDirectory(dir.path());
    p.start(QString(ZUREVA_BINARY_DIR) + "/zureva-batch",
            QStringList{"--json", "--fixed-metrics"} + options + QStringList{caseName + ".txt"});
    ASSERT_TRUE(p.waitForFinished(120000));
    const Answer tool{
        (p.readAllStandardOutput() + "exit " + QByteArray::number(p.exitCode()) + "\n")
            .toStdString(),
        toolLines(p.readAllStandardError())};

    std::vector<std::string> args;
    for (const QString& o : options) args.push_back(o.toStdString());
    args.push_back((caseName + ".txt").toStdString());
    const QString before = QDir::currentPath();
    QTemporaryDir empty;
    QDir::setCurrent(empty.path());
    const RunJsonOutput r = runJson(args, values.toStdString());
    QDir::setCurrent(before);
    EXPECT_EQ(r.out + "exit " + std::to_string(r.exitStatus) + "\n", tool.out)
        << caseName.toStdString() << " " << options.join(' ').toStdString();
    EXPECT_EQ(r.err, tool.err) << caseName.toStdString() << " " << options.join(' ').toStdString();
}

std::vector<std::string> caseNames() {
    std::vector<std::string> names;
    for (const QString& f : QDir(kCorpus).entryList({"*.txt"}, QDir::Files, QDir::Name))
        names.push_back(f.chopped(4).toStdString());
    return names;
}

class RunJsonAsTheTool : public ::testing::TestWithParam<std::string> {};
} // namespace

TEST_P(RunJsonAsTheTool, PrintsWhatTheToolPrints) {
    const QString name = QString::fromStdString(GetParam());
    expectSameAnswer(name, QString::fromUtf8(readAll(kCorpus + "/" + name + ".args"))
                               .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts));
}

INSTANTIATE_TEST_SUITE_P(Cases, RunJsonAsTheTool, ::testing::ValuesIn(caseNames()),
                         [](const auto& info) {
                             std::string n = info.param;
                             for (auto& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

// The options of "Lista de ferros", of the minimum moment, of the
// combinations and of the documents, as the tool takes or refuses them.
TEST(RunJsonOptions, TakeAndRefuseAsTheTool) {
    const QStringList optionSets[] = {
        {"--stirrup-steel", "CA-50"},
        {"--stirrup-steel", " ca-60 "},
        {"--stirrup-steel", "CA-25"},
        {"--lap", "0"},
        {"--lap", " 1"},
        {"--lap", "sim"},
        {"--minimum-moment", "0"},
        {"--minimum-moment", "1", "--second-order"},
        {"--minimum-moment", " 1"},
        {"--dxf-scale", "50"},
        {"--dxf-scale", "+010"},
        {"--dxf-scale", "30"},
        {"--drawing-dpi", "1200"},
        {"--drawing-dpi", "20"},
        {"--drawing-width", "15"},
        {"--art", "2024/0001-ÁÇ€"},
        {"--obra", QString(201, QChar('x'))},
        {"--crea", "SP 123"},
        {"--decimal", ",", "--search", "--lap", "0", "--stirrup-steel", "CA-50"},
        {"--md-base", " 2500 "},
        {"--md-base", "2,5"},
        {"--combination", "Vento;300;8000;1500", "--combination", "Sobrecarga;450;2000;0"},
        {"--combination", "Vento;300;oito;1500"},
        {"--combination=Vento;300;8000;1500", "--search", "--second-order"},
    };
    for (const QStringList& options : optionSets) {
        expectSameAnswer("001-run", options);
        expectSameAnswer("065-run", options);
    }
}
