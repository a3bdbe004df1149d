// The calculation report (--report) and the drawing for CAD (--dxf) of the
// batch tool: the report's text, extracted from the PDF by an independent
// tool (pdftotext), holds the values the JSON reports, formatted as the
// window formats them; a run without an arrangement and a path that cannot
// be written exit with 2 and leave any file whole.
#include "support/OutsideTools.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <fstream>

namespace {
bool havePoppler() {
    return executableAt(ZUREVA_PDFTOTEXT) && executableAt(ZUREVA_PDFINFO);
}

struct Result {
    int exitCode = -1;
    QByteArray out, err;
};

Result batch(const QStringList& args, const QString& dir) {
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(QString(ZUREVA_BINARY_DIR) + "/zureva-batch", args);
    p.waitForFinished(120000);
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

// The text of a PDF in the order it was painted, every run of blanks and
// line breaks as one space: a cell's wrapped lines read as one text.
QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(ZUREVA_PDFTOTEXT, {"-raw", "-enc", "UTF-8", pdf, "-"});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).replace(QRegularExpression("\\s+"), " ");
}

int pdfPages(const QString& pdf) {
    QProcess p;
    p.start(ZUREVA_PDFINFO, {pdf});
    p.waitForFinished(60000);
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 842")))
        << info.toStdString();
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The initial inputs, line by line, with some lines replaced (0-based).
void writeValues(const QString& path, const std::map<int, std::string>& changes = {}) {
    std::vector<std::string> lines{"300",
                                   "20",
                                   "50",
                                   "1",
                                   "1",
                                   "2",
                                   "4",
                                   "3",
                                   "False",
                                   "False",
                                   " 1 ",
                                   "400",
                                   "10000",
                                   "20",
                                   "21000",
                                   "1.5",
                                   "1.15",
                                   "KN",
                                   "KN.cm",
                                   "MPa",
                                   "A\xE7o CA-50A",
                                   "KN/cm2",
                                   "False",
                                   " 0 ",
                                   "True",
                                   "False",
                                   "5 mm",
                                   "False",
                                   "True",
                                   "II",
                                   "True",
                                   "False",
                                   "1",
                                   "0.0001",
                                   "5",
                                   "False",
                                   " 1 ",
                                   "10 mm (3/8'')",
                                   "40 mm"};
    for (const auto& [i, v] : changes) lines[size_t(i)] = v;
    std::ofstream out(path.toStdString(), std::ios::binary);
    for (const auto& l : lines) out << l << "\r\n";
}

// 40 x 60 with 5 x 7 bars, d' typed as 3 (the cover question), 4000 kN and
// 40000 kN.cm: both clear spacings fail and ties are needed both ways.
const std::map<int, std::string> kMessagesAndTies{{1, "40"},   {2, "60"},    {5, "5"},     {6, "7"},
                                                  {10, " 0 "}, {11, "4000"}, {12, "40000"}};

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct ReportCase {
    const char* name;
    std::map<int, std::string> changes;
};

// Cases print as their names in the test listing.
void PrintTo(const ReportCase& c, std::ostream* os) {
    *os << c.name;
}

class ReportOfARun : public ::testing::TestWithParam<ReportCase> {};
} // namespace

TEST_P(ReportOfARun, TextHoldsTheValuesOfTheJson) {
    ZUREVA_NEEDS_TOOL(havePoppler(), "poppler-utils");
    QTemporaryDir dir;
    writeValues(dir.filePath("pilar.txt"), GetParam().changes);
    const QString pdf = dir.filePath("memorial.pdf");
    const Result r =
        batch({"--json", "--decimal", ",", "--report", pdf, "--date", "2024-03-12T14:05", "--obra",
               "Edifício Aurora", "--pilar", "P12", "--pavimento", "Térreo", "--responsavel",
               "Maria Souza", "--crea", "123456/D-SP", "pilar.txt"},
              dir.path());
    ASSERT_TRUE(r.exitCode == 0 || r.exitCode == 1) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out).object();
    ASSERT_GE(pdfPages(pdf), 3);
    const QString text = pdfText(pdf);

    // The header and the identification.
    for (const char* s :
         {"Ortelan Zureva 1.0", "Memorial de cálculo", "12/03/2024 14:05", "Edifício Aurora", "P12",
          "Térreo", "Maria Souza", "123456/D-SP", "pilar.txt", "Página 1 de"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
    for (const char* s :
         {"1. Dados", "2. Esforços reduzidos", "3. Dimensionamento", "4. Detalhamento",
          "5. Verificação independente", "6. Desenho", "7. Lista de ferros", "8. Escopo"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;

    // Every result box as the window shows it.
    const QJsonObject boxes = o["boxes"].toObject();
    for (const char* b :
         {"Text9", "Text10", "Text11", "Text19", "Text25", "Text26", "Text27", "Text28", "Text29"})
        EXPECT_TRUE(text.contains(" " + boxes[b].toString() + " "))
            << b << " " << boxes[b].toString().toStdString();
    EXPECT_TRUE(text.contains("Situação final: " + boxes["Text30"].toString()));

    // The schedule, row by row, and its total.
    for (const auto& v : o["schedule"].toArray()) {
        const QJsonObject row = v.toObject();
        const QString cells = row["mark"].toString() + " " +
                              QString::number(row["diameter_mm"].toDouble()).replace('.', ',') +
                              " " + QString::number(row["count"].toDouble()) + " ";
        EXPECT_TRUE(text.contains(cells)) << cells.toStdString();
        const QString total =
            QString::number(row["total_length_m"].toDouble(), 'f', 2).replace('.', ',');
        EXPECT_TRUE(text.contains(" " + total + " ")) << total.toStdString();
    }
    const QString total =
        QString::number(o["schedule_total_kg"].toDouble(), 'f', 2).replace('.', ',');
    EXPECT_TRUE(text.contains("Total " + total)) << total.toStdString();

    // Every message of the run with its answer.
    for (const auto& v : o["messages"].toArray()) {
        const QJsonObject m = v.toObject();
        const QString t = m["text"].toString().replace(QRegularExpression("\\s+"), " ").trimmed();
        EXPECT_TRUE(text.contains(t)) << t.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, ReportOfARun,
                         ::testing::Values(ReportCase{"InitialInputs", {}},
                                           ReportCase{"MessagesAndTies", kMessagesAndTies}),
                         [](const auto& info) { return std::string(info.param.name); });

// Long names and texts wrap or shorten; they do not push text off the page.
TEST(ReportFiles, LongNamesAndTextsKeepTheLayout) {
    ZUREVA_NEEDS_TOOL(havePoppler(), "poppler-utils");
    QTemporaryDir dir;
    const QString longName = QString(180, 'n') + ".txt";
    writeValues(dir.filePath(longName));
    const QString pdf = dir.filePath("m.pdf");
    const QString longText =
        QString("Obra de nome muito comprido ").repeated(12) + QString(150, 'x');
    const Result r = batch({"--report", pdf, "--obra", longText, "--responsavel", longText,
                            "--pilar", QString(300, 'P'), longName},
                           dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_LE(pdfPages(pdf), 7);
    const QString text = pdfText(pdf).remove(' ');
    // Whole in the identification table, wrapped anywhere.
    EXPECT_TRUE(text.contains(QString(longText).remove(' ')));
    EXPECT_TRUE(text.contains(QString(180, 'n') + ".txt"));
}

TEST(ReportFiles, NoArrangementExitsWithTwoAndWritesNothing) {
    QTemporaryDir dir;
    writeValues(dir.filePath("sem.txt"), {{13, "0"}}); // fck 0: no run
    for (const char* option : {"--report", "--dxf"}) {
        const QString file = dir.filePath(QString("f-%1").arg(option + 2));
        const Result r = batch({option, file, "sem.txt"}, dir.path());
        EXPECT_EQ(r.exitCode, 2) << option;
        EXPECT_TRUE(r.err.contains("antes de um arranjo")) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(file)) << option;
    }
}

TEST(ReportFiles, UnwritablePathExitsWithTwoAndKeepsTheFile) {
    QTemporaryDir dir;
    for (const char* option : {"--report", "--dxf"}) {
        const Result missing = batch({option, dir.filePath("nao/existe/f")}, dir.path());
        EXPECT_EQ(missing.exitCode, 2) << option;
        EXPECT_TRUE(missing.err.contains("gravar")) << missing.err.toStdString();

        // A read-only file in place stays as it was.
        const QString kept = dir.filePath(QString("kept-%1").arg(option + 2));
        {
            QFile f(kept);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("anterior");
        }
        QFile::setPermissions(kept, QFile::ReadOwner);
        const Result r = batch({option, kept}, dir.path());
        EXPECT_EQ(r.exitCode, 2) << option;
        EXPECT_TRUE(r.err.contains("mantido")) << r.err.toStdString();
        EXPECT_EQ(readAll(kept), "anterior");
    }
}

TEST(ReportFiles, DxfOfTheRunAndABadDate) {
    QTemporaryDir dir;
    const QString dxf = dir.filePath("p.dxf");
    const Result r = batch({"--decimal", ",", "--dxf", dxf}, dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QByteArray bytes = readAll(dxf);
    EXPECT_TRUE(bytes.startsWith("0\r\nSECTION\r\n2\r\nHEADER\r\n"));
    EXPECT_TRUE(bytes.contains("AC1009"));
    EXPECT_TRUE(bytes.contains("N1 - 8 %%C12,5 C=300"));
    EXPECT_TRUE(bytes.endsWith("0\r\nEOF\r\n"));
    const Result bad = batch({"--report", dir.filePath("m.pdf"), "--date", "ontem"}, dir.path());
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_FALSE(QFile::exists(dir.filePath("m.pdf")));
}
