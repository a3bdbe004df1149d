// The calculation report (--report) and the drawing for CAD (--dxf) of the
// batch tool: the report's text, extracted from the PDF by an independent
// tool (pdftotext), holds the values the JSON reports, formatted as the
// window formats them; a run without an arrangement and a path that cannot
// be written exit with 2 and leave any file whole.
#include "support/OutsideTools.h"

#include <QDir>
#include <QFile>
#include <QImage>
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
        const QString cells = row["mark"].toString() + " " + row["steel"].toString() + " " +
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

    // Every message of the run, in the memorial's style: its units apart
    // from their numbers ("4 cm").
    const QString solid = QString(text).remove(' ');
    for (const auto& v : o["messages"].toArray()) {
        const QJsonObject m = v.toObject();
        const QString t = m["text"].toString().remove(QRegularExpression("\\s+"));
        EXPECT_TRUE(solid.contains(QString(t).replace("cm2", "cm²"))) << t.toStdString();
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
    // The longest identification taken: 200 characters.
    const QString longText = QString("Obra de nome muito comprido ").repeated(6) + QString(32, 'x');
    ASSERT_EQ(longText.size(), 200);
    const QString crea = "CREA-SP 5061234567/D (registro nacional 2601234567)";
    const QString art = "ART-SP 28027230201234567";
    const Result r = batch({"--report", pdf, "--obra", longText, "--responsavel", longText,
                            "--pilar", QString(200, 'P'), "--crea", crea, "--art", art, longName},
                           dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const int pages = pdfPages(pdf);
    // Nine pages of the report, and the combinations with the Mx–My figure.
    EXPECT_LE(pages, 10);
    // The CREA and the ART whole in every footer, besides the identification
    // and the signature block.
    EXPECT_EQ(pdfText(pdf).count(crea), pages + 2);
    EXPECT_EQ(pdfText(pdf).count(art), pages + 2);
    const QString text = pdfText(pdf).remove(' ');
    // Whole in the identification table, wrapped anywhere.
    EXPECT_TRUE(text.contains(QString(longText).remove(' ')));
    EXPECT_TRUE(text.contains(QString(180, 'n') + ".txt"));

    // One more is refused before anything is written.
    const Result longer = batch(
        {"--report", dir.filePath("n.pdf"), "--pilar", QString(201, 'P'), longName}, dir.path());
    EXPECT_EQ(longer.exitCode, 2);
    EXPECT_TRUE(QString::fromUtf8(longer.err)
                    .contains(QString::fromUtf8("O texto de \"Pilar\" tem 201 caracteres: o "
                                                "máximo é 200.")))
        << longer.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("n.pdf")));
}

// Two runs of the same inputs and --date write the same PDFs, byte for byte:
// the report, the sketch, the diagram and the drawing; the date is the one
// given.
TEST(ReportFiles, SameInputsAndDateGiveTheSamePdfs) {
    QTemporaryDir dir;
    writeValues(dir.filePath("pilar.txt"));
    QByteArray first[4];
    for (int run = 0; run < 2; ++run) {
        const QString tag = QString::number(run);
        const QStringList files{dir.filePath("m" + tag + ".pdf"), dir.filePath("s" + tag + ".pdf"),
                                dir.filePath("d" + tag + ".pdf"), dir.filePath("c" + tag + ".pdf")};
        const Result r = batch({"--report", files[0], "--pdf", files[1], "--diagram", files[2],
                                "--drawing", files[3], "--date", "2024-03-12T14:05", "pilar.txt"},
                               dir.path());
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        for (int k = 0; k < 4; ++k) {
            QFile f(files[k]);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            EXPECT_TRUE(bytes.contains("/CreationDate (D:20240312140500")) << k;
            if (run == 0)
                first[k] = bytes;
            else
                EXPECT_TRUE(bytes == first[k]) << files[k].toStdString();
        }
    }
}

// The drawing in the memorial, the DXF and the picture are the bar list's:
// without the lap N1 is the column's length everywhere, as in the JSON.
TEST(ReportFiles, DrawingsFollowTheBarListOptions) {
    ZUREVA_NEEDS_TOOL(havePoppler(), "poppler-utils");
    QTemporaryDir dir;
    writeValues(dir.filePath("pilar.txt"));
    const Result r = batch({"--json", "--lap", "0", "--stirrup-steel", "CA-50", "--report",
                            dir.filePath("m.pdf"), "--dxf", dir.filePath("d.dxf"), "--drawing",
                            dir.filePath("d.svg"), "pilar.txt"},
                           dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonArray schedule = QJsonDocument::fromJson(r.out).object()["schedule"].toArray();
    ASSERT_FALSE(schedule.isEmpty());
    EXPECT_EQ(schedule[0].toObject()["unit_length_cm"].toDouble(), 300);
    EXPECT_TRUE(pdfText(dir.filePath("m.pdf")).contains(QString::fromUtf8("N1 - 8 ⌀12,5 C=300")));
    const QByteArray dxf = readAll(dir.filePath("d.dxf"));
    EXPECT_TRUE(dxf.contains("N1 - 8 %%C12,5 C=300"));
    EXPECT_TRUE(dxf.contains("CA-50\r\n"));
    EXPECT_FALSE(dxf.contains("CA-60"));
    EXPECT_TRUE(readAll(dir.filePath("d.svg"))
                    .contains("N1 - 8 \xC3\xB8"
                              "12,5 C=300"));
}

TEST(ReportFiles, NoArrangementExitsWithTwoAndWritesNothing) {
    QTemporaryDir dir;
    writeValues(dir.filePath("sem.txt"), {{13, "0"}}); // fck 0: no run
    for (const char* option : {"--report", "--dxf", "--drawing"}) {
        const QString file = dir.filePath(QString("f-%1.pdf").arg(option + 2));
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
    EXPECT_TRUE(bytes.contains("N1 - 8 %%C12,5 C=377"));
    EXPECT_TRUE(bytes.endsWith("0\r\nEOF\r\n"));
    const Result bad = batch({"--report", dir.filePath("m.pdf"), "--date", "ontem"}, dir.path());
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_FALSE(QFile::exists(dir.filePath("m.pdf")));
}

// --drawing: the CAD drawing as a picture at the plot scale of --dxf-scale.
// The PNG at 300 dpi of paper by default (or the width asked), the PDF on
// an A4 page with the scale stated, the SVG with a diameter sign every font
// has; the window's sketch of --svg stays as it was.
TEST(ReportFiles, DrawingAtAPlotScale) {
    QTemporaryDir dir;
    const auto run = [&](const QStringList& args) {
        const Result r = batch(QStringList{"--decimal", ",", "--pilar", "P1"} + args, dir.path());
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    };
    run({"--drawing", dir.filePath("d25.png"), "--dxf", dir.filePath("d25.dxf")});
    run({"--drawing", dir.filePath("d50.png"), "--dxf-scale", "50"});
    run({"--drawing", dir.filePath("w.PNG"), "--drawing-width", "1200"});
    run({"--drawing", dir.filePath("d.svg"), "--svg", dir.filePath("sketch.svg")});
    run({"--drawing", dir.filePath("d.pdf"), "--dxf-scale", "10"});

    // The PNG is the DXF's extents at 1:25 with a 5 mm margin, at 300 dpi:
    // 1 cm of the model is 0,4 mm of paper. At 1:50 the texts keep their
    // size on paper and the section shrinks: a narrower picture.
    QImage d25(dir.filePath("d25.png")), d50(dir.filePath("d50.png")), w(dir.filePath("w.PNG"));
    ASSERT_FALSE(d25.isNull());
    EXPECT_NEAR(d25.dotsPerMeterX(), 300 / 0.0254, 1);
    const QList<QByteArray> dxf = readAll(dir.filePath("d25.dxf")).split('\n');
    double extent[2] = {0, 0};
    for (int i = 0; i + 2 < dxf.size(); ++i)
        for (int k : {0, 1})
            if (dxf[i].trimmed() == (k ? "$EXTMAX" : "$EXTMIN")) extent[k] = dxf[i + 2].toDouble();
    const double paper_mm = (extent[1] - extent[0]) / 2.5 + 10;
    EXPECT_NEAR(d25.width(), paper_mm / 25.4 * 300, 2);
    EXPECT_LT(d50.width(), d25.width());
    EXPECT_EQ(w.width(), 1200);
    // The DXF in Windows-1252, as its header says.
    EXPECT_TRUE(readAll(dir.filePath("d25.dxf"))
                    .contains("PILAR P1 \x97 SE\xC7\xC3O TRANSVERSAL \x97 ESC. 1:25"));

    const QString svg = QString::fromUtf8(readAll(dir.filePath("d.svg")));
    EXPECT_TRUE(svg.contains(QString::fromUtf8("N1 - 8 ø12,5 C=377")));
    EXPECT_FALSE(svg.contains(QChar(0x2300)));
    EXPECT_TRUE(svg.contains("font-family=\"'DejaVu Sans', 'Liberation Sans', Arial"));
    EXPECT_TRUE(svg.contains(QString::fromUtf8("ESC. 1:25")));
    EXPECT_TRUE(svg.contains(QRegularExpression("width=\"[0-9.]+mm\"")));
    // The sketch as the window draws it, its captions with the window's sign.
    EXPECT_FALSE(readAll(dir.filePath("sketch.svg")).contains("ESC. 1:25"));

    if (havePoppler()) {
        QProcess p;
        p.start(ZUREVA_PDFINFO, {dir.filePath("d.pdf")});
        p.waitForFinished(60000);
        const QString info = QString::fromUtf8(p.readAllStandardOutput());
        // A4 when the sheet fits on it, else the sheet's own size with a margin.
        const bool a4 = info.contains("(A4)");
        const QRegularExpressionMatch size =
            QRegularExpression("Page size: +([0-9.]+) x ([0-9.]+) pts").match(info);
        ASSERT_TRUE(size.hasMatch()) << info.toStdString();
        EXPECT_TRUE(a4 || std::max(size.captured(1).toDouble(), size.captured(2).toDouble()) > 842)
            << info.toStdString();
        const QString text = pdfText(dir.filePath("d.pdf"));
        EXPECT_TRUE(text.contains(QString::fromUtf8("PILAR P1 — SEÇÃO TRANSVERSAL — ESC. 1:10")))
            << text.toStdString();
        EXPECT_TRUE(text.contains("Escala 1:10")) << text.toStdString();
        EXPECT_TRUE(text.contains("LISTA DE FERROS"));
    }

    // Wrong scale, extension or resolution: exit 2 and no file.
    for (const QStringList& args :
         {QStringList{"--drawing", dir.filePath("x.jpg")},
          QStringList{"--drawing", dir.filePath("x.png"), "--dxf-scale", "30"},
          QStringList{"--dxf", dir.filePath("x.dxf"), "--dxf-scale", "1:25"},
          QStringList{"--drawing", dir.filePath("x.png"), "--drawing-dpi", "0"}}) {
        const Result r = batch(args, dir.path());
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("x.jpg")));
    EXPECT_FALSE(QFile::exists(dir.filePath("x.png")));
    EXPECT_FALSE(QFile::exists(dir.filePath("x.dxf")));
}

// The memorial read back as a checker reads it: the comma in every number
// whatever --decimal says, SI units, the items of NBR 6118:2003 beside the
// draft's, the verdict in large type on the first page with what is not met,
// and the signature block with the ART at the end.
TEST(ReportFiles, MemorialForAChecker) {
    ZUREVA_NEEDS_TOOL(havePoppler(), "poppler-utils");
    QTemporaryDir dir;
    writeValues(dir.filePath("ok.txt"));
    writeValues(dir.filePath("broken.txt"), kMessagesAndTies);
    const QStringList id{"--decimal", ".",           "--date",        "2024-03-12T14:05",
                         "--pilar",   "P1",          "--responsavel", "Maria Souza",
                         "--crea",    "123456/D-SP", "--art",         "SP-2024-0012345"};
    const auto firstPage = [](const QString& pdf) {
        QProcess p;
        p.start(ZUREVA_PDFTOTEXT, {"-raw", "-enc", "UTF-8", "-f", "1", "-l", "1", pdf, "-"});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput())
            .replace(QRegularExpression("\\s+"), " ");
    };

    const Result ok =
        batch(id + QStringList{"--report", dir.filePath("ok.pdf"), "ok.txt"}, dir.path());
    ASSERT_EQ(ok.exitCode, 0) << ok.err.toStdString();
    EXPECT_TRUE(ok.out.contains("Text10: 6.57")); // the window's boxes keep --decimal
    const QString text = pdfText(dir.filePath("ok.pdf"));
    for (const char* s :
         {"6,57 cm²",
          "10,00 cm² (áreas do catálogo do programa); 9,82 cm² (áreas nominais da NBR 7480)",
          "400,00 kN", "400 kN", "10000 kN·cm", "17.3.5.3.1", "17.3.5.3.2", "17.2.2", "8.2.10.1",
          "8.3.6", "Tabela 12.1", "Tabelas 7.1 e 7.2", "critério do programa", "Local e data",
          "Nome: Maria Souza", "CREA: 123456/D-SP", "ART nº: SP-2024-0012345",
          "9. Responsabilidade técnica"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
    for (const char* s : {"6.57", "400.00", "KN", "Precisão das buscas", "17.3.4.3.2"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(s))) << s;
    const QString page1 = firstPage(dir.filePath("ok.pdf"));
    EXPECT_TRUE(page1.contains("Resumo")) << page1.toStdString();
    EXPECT_TRUE(page1.contains(" ATENDE ")) << page1.toStdString();
    EXPECT_FALSE(page1.contains(QString::fromUtf8("NÃO ATENDE")));
    EXPECT_TRUE(page1.contains("SP-2024-0012345"));

    const Result broken =
        batch(id + QStringList{"--report", dir.filePath("broken.pdf"), "broken.txt"}, dir.path());
    ASSERT_TRUE(broken.exitCode == 0 || broken.exitCode == 1) << broken.err.toStdString();
    const QString page = firstPage(dir.filePath("broken.pdf"));
    EXPECT_TRUE(page.contains(QString::fromUtf8("NÃO ATENDE"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QString::fromUtf8("Itens não atendidos")));
    EXPECT_TRUE(
        pdfText(dir.filePath("broken.pdf"))
            .contains(QString::fromUtf8(
                "Item 18.4.2.2 do Projeto de revisão da NB1 / 2001 (NBR 6118:2003, 18.4.2.2)")));
}
