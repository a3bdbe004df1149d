/*
 * Drives the built zureva-batch program as a child process and judges it from outside, by exit
 * code, standard output and standard error. Each test makes a temporary folder, writes the values
 * files it needs there as edited copies of kInitialFile, runs the tool with that folder or a
 * subfolder as its current one, and reads back the JSON or plain report. In these tests exit code
 * 0 goes with a finished run, 1 with a run whose report carries an error, and 2 with wrong usage,
 * an unreadable file or output that could not be written.
 */
#include "BatchRunner.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {
// A run that wrote no valid JSON gives an empty object, so later lookups fall back to defaults
// such as 0 or an empty string and the expectations on them fail without a crash.
QJsonObject json(const BatchResult& r) {
    return jsonOf(r);
}

// Binary mode keeps the CRLF pairs and the single-byte ç as given. The temporary stream closes at
// the end of the statement, so the file is complete before the tool starts.
void writeFile(const QString& path, const std::string& bytes) {
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

const std::string kInitialFile =
    "300\r\n20\r\n50\r\n1\r\n1\r\n2\r\n4\r\n3\r\nFalse\r\nFalse\r\n 1 \r\n400\r\n10000\r\n"
    "20\r\n21000\r\n1.5\r\n1.15\r\nKN\r\nKN.cm\r\nMPa\r\nA\xE7o CA-50A\r\nKN/cm2\r\nFalse\r\n"
    " 0 \r\nTrue\r\nFalse\r\n5 mm\r\nFalse\r\nTrue\r\nII\r\nTrue\r\nFalse\r\n1\r\n0.0001\r\n"
    "5\r\nFalse\r\n 1 \r\n10 mm (3/8'')\r\n40 mm\r\n";
} // namespace

TEST(BatchTool, UsageAndFileErrorsExitWithTwo) {
    QTemporaryDir dir;
    // Option values outside the accepted ones, an unknown option, two files where one is taken,
    // and a file that does not exist.
    const QStringList cases[] = {
        {"--decimal", ";"}, {"--cover", "sim"}, {"--stirrup-option", "7"},
        {"--nao-existe"},   {"a.txt", "b.txt"}, {dir.path() + "/nao-existe.txt"},
    };
    for (const auto& args : cases) {
        const BatchResult r = runBatch(args, dir.path());
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty()) << args.join(' ').toStdString();
    }
    // Two lines where 39 are needed; the message must state the expected number.
    writeFile(dir.path() + "/curto.txt", "300\r\n20\r\n");
    const BatchResult r = runBatch({dir.path() + "/curto.txt"}, dir.path());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("39")) << r.err.toStdString();
}

TEST(BatchTool, JsonReportOfTheInputsAsRead) {
    QTemporaryDir dir;
    writeFile(dir.path() + "/pilar.txt", kInitialFile);
    const BatchResult r =
        runBatch({"--json", "--decimal", ",", dir.path() + "/pilar.txt"}, dir.path());
    // Either verdict of the run will do, since both come with a JSON report. Code 2 would leave
    // nothing to parse, so the test stops there.
    ASSERT_TRUE(r.exitCode == 0 || r.exitCode == 1) << r.err.toStdString();
    const QJsonObject o = json(r);
    EXPECT_EQ(o["base_cm"].toDouble(), 20);
    EXPECT_EQ(o["height_cm"].toDouble(), 50);
    // The report is in kgf and cm whatever units the file names: 400 kN becomes 40000 kgf, 10000
    // kN·cm becomes 1000000 kgf·cm, 20 MPa becomes 200 kgf/cm² and 21000 kN/cm² becomes 2100000
    // kgf/cm².
    EXPECT_EQ(o["nd_kgf"].toDouble(), 40000);
    EXPECT_EQ(o["md_kgfcm"].toDouble(), 1000000);
    EXPECT_EQ(o["fck_kgfcm2"].toDouble(), 200);
    EXPECT_EQ(o["es_kgfcm2"].toDouble(), 2100000);
    EXPECT_EQ(o["steel"].toString(), QString::fromUtf8("Aço CA-50A"));
    EXPECT_EQ(o["total_bars"].toInt(), 8);
    // Ties the status text to the exit code, so the two cannot disagree whichever way the run
    // ends.
    EXPECT_EQ(o["status"].toString(), r.exitCode == 0 ? "Ok" : "erro");
    EXPECT_TRUE(o["boxes"].toObject().contains("Text30"));
    EXPECT_TRUE(o["messages"].isArray());
}

TEST(BatchTool, InputErrorIsReportedAndExitsWithOne) {
    QTemporaryDir dir;
    std::string file = kInitialFile;
    file.replace(file.find("\r\n20\r\n21000"), 6, "\r\n15\r\n"); // Fck 15 MPa
    writeFile(dir.path() + "/fraco.txt", file);
    const BatchResult r =
        runBatch({"--json", "--decimal", ",", dir.path() + "/fraco.txt"}, dir.path());
    EXPECT_EQ(r.exitCode, 1);
    const QJsonObject o = json(r);
    EXPECT_EQ(o["status"].toString(), "erro");
    const QJsonArray m = o["messages"].toArray();
    // Fatal, because the lines below index the first message.
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].toObject()["dialog"].toString(), "Mensagem de erro");
    EXPECT_EQ(m[0].toObject()["text"].toString(),
              QString::fromUtf8("Fck = 15 , inferior a 20 Mpa (valor mínimo para pilares)."));
    EXPECT_EQ(m[0].toObject()["item"].toString(),
              QString::fromUtf8("Item 8.2.1 do Projeto de revisão da NB1 / 2001"));
}

TEST(BatchTool, DefaultFileOfTheCurrentFolderIsLoadedFirst) {
    QTemporaryDir dir;
    std::string file = kInitialFile;
    // The length is the first line, so its three characters sit at offset 0. 450 differs from the
    // 300 the tool starts with, which shows that the file was really read.
    file.replace(0, 3, "450"); // column length
    writeFile(dir.path() + QString::fromUtf8("/Padrão.txt"), file);
    const BatchResult r = runBatch({"--json"}, dir.path());
    EXPECT_EQ(json(r)["length_cm"].toDouble(), 450) << r.err.toStdString();
}

// The tool reads "Padrão.txt" of the current folder only, and no settings of
// the window: a home and a settings folder holding both change nothing, and
// nothing is written to them.
TEST(BatchTool, OnlyTheCurrentFolderIsReadAndNoSettingsAreWritten) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("home/.config/Ortelan Zureva");
    QDir(dir.path()).mkpath("work");
    std::string file = kInitialFile;
    file.replace(0, 3, "450");
    writeFile(dir.path() + QString::fromUtf8("/home/Padrão.txt"), file);
    writeFile(dir.path() + QString::fromUtf8("/home/.config/Padrão.txt"), file);
    writeFile(dir.path() + "/home/.config/Ortelan Zureva/Ortelan Zureva.conf",
              "[General]\nrecentFiles=" + (dir.path() + "/home/Padrão.txt").toStdString() + "\n");
    // Hidden entries are included because the settings live under .config. The iterator gives no
    // fixed order, so the paths are sorted to make the two listings comparable.
    const auto listing = [&] {
        QStringList all;
        QDirIterator it(dir.path() + "/home",
                        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) all << it.next();
        all.sort();
        return all;
    };
    const QStringList before = listing();
    // runBatch passes on the test's own environment, so the process is set up by hand here to move
    // HOME and XDG_CONFIG_HOME to the prepared folders.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", dir.path() + "/home");
    env.insert("XDG_CONFIG_HOME", dir.path() + "/home/.config");
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path() + "/work");
    p.start(QString(ZUREVA_BINARY_DIR) + "/zureva-batch", {"--json"});
    ASSERT_TRUE(p.waitForFinished(120000));
    // The copies in the home folders say 450; reading one of them would show here in place of the
    // starting value 300.
    EXPECT_EQ(QJsonDocument::fromJson(p.readAllStandardOutput()).object()["length_cm"].toDouble(),
              300);
    EXPECT_EQ(listing(), before);
    EXPECT_TRUE(QDir(dir.path() + "/work").isEmpty());
}

TEST(BatchTool, ForeignFileIsRefusedNamingItsLine) {
    QTemporaryDir dir;
    std::string file = kInitialFile;
    file.replace(file.find("KN/cm2"), 6, "psi");
    writeFile(dir.path() + "/alheio.txt", file);
    const BatchResult r = runBatch({dir.path() + "/alheio.txt"}, dir.path());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("a linha 22 (unidade de Es)")) << r.err.toStdString();
}

TEST(BatchTool, PlainOutputHasOneLinePerResult) {
    QTemporaryDir dir;
    const BatchResult r = runBatch({}, dir.path());
    // The newlines on both sides require a whole line of its own, so neither a longer key nor a
    // value such as 200 can match.
    EXPECT_TRUE(r.out.contains("\nbase_cm: 20\n")) << r.out.toStdString();
    // Nested values print under their path, with the keys joined by a dot.
    EXPECT_TRUE(r.out.contains("boxes.Text30: "));
}

TEST(BatchTool, SearchAppliesTheLightestArrangement) {
    QTemporaryDir dir;
    const BatchResult r = runBatch({"--search", "--json", "--decimal", ","}, dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject o = json(r);
    const QJsonArray rows = o["solutions"].toArray();
    // Both counts are fatal checks: the code below indexes the first row and compares neighbours,
    // which needs the full list.
    ASSERT_EQ(o["solution_count"].toInt(), 40);
    ASSERT_EQ(rows.size(), 40);
    EXPECT_EQ(o["current_solution"].toInt(), 1);
    const QJsonObject first = rows[0].toObject();
    // The applied row is what the window shows after the search.
    EXPECT_EQ(o["boxes"].toObject()["Text19"].toString(), first["weight"].toString());
    EXPECT_EQ(o["boxes"].toObject()["Text4"].toString(), first["nx"].toString());
    EXPECT_EQ(o["boxes"].toObject()["Text5"].toString(), first["ny"].toString());
    for (int i = 1; i < rows.size(); ++i)
        EXPECT_LE(rows[i - 1].toObject()["weight"].toString().replace(',', '.').toDouble(),
                  rows[i].toObject()["weight"].toString().replace(',', '.').toDouble());
}

TEST(BatchTool, BrokenDefaultFileIsReportedAndTheRunGoesOn) {
    QTemporaryDir dir;
    writeFile(dir.path() + QString::fromUtf8("/Padrão.txt"), "300\r\n");
    const BatchResult r = runBatch({"--json"}, dir.path());
    // A broken default file only earns a message, whereas a broken file named on the command line
    // ends with code 2.
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("39")) << r.err.toStdString();
    EXPECT_EQ(json(r)["length_cm"].toDouble(), 300);
}

TEST(BatchTool, UnknownOptionIsToldInPortuguese) {
    QTemporaryDir dir;
    const BatchResult r = runBatch({"--bogus"}, dir.path());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(QString::fromUtf8(r.err).contains(QString::fromUtf8("opção desconhecida: bogus")))
        << r.err.toStdString();
}

namespace {
// kInitialFile with some of its 39 lines replaced (1-based line numbers).
std::string initialFileWith(const std::vector<std::pair<int, std::string>>& lines) {
    // Splits at each CRLF and joins again with the same ending. A last line without CRLF would be
    // dropped, so kInitialFile must keep its final one. Numbers must lie between 1 and 39, as they
    // index the list directly: {2, "40"} sets v[1] and turns the base from 20 into 40.
    std::vector<std::string> v;
    for (size_t start = 0, end; (end = kInitialFile.find("\r\n", start)) != std::string::npos;
         start = end + 2)
        v.push_back(kInitialFile.substr(start, end - start));
    for (const auto& [n, text] : lines) v[size_t(n - 1)] = text;
    std::string out;
    for (const auto& l : v) out += l + "\r\n";
    return out;
}
} // namespace

// The verdict of every rule the run applied, in the memorial's order and
// words; a broken rule is not met and is the one the run's message named.
TEST(BatchTool, RulesListTheVerdictsOfTheRun) {
    QTemporaryDir dir;
    writeFile(dir.path() + "/pilar.txt", kInitialFile);
    const QJsonObject ok =
        json(runBatch({"--json", "--decimal", ",", dir.path() + "/pilar.txt"}, dir.path()));
    const QJsonArray rules = ok["rules"].toArray();
    ASSERT_EQ(rules.size(), 19);
    const QJsonObject first = rules[0].toObject();
    EXPECT_EQ(first["check"].toString(), "Classe do concreto");
    EXPECT_EQ(first["item"].toString(), "8.2.1");
    EXPECT_EQ(first["limit"].toString(), QString::fromUtf8("20 MPa ≤ fck ≤ 50 MPa"));
    // The decimal comma comes from --decimal.
    EXPECT_EQ(first["value"].toString(), "20,0 MPa");
    for (const auto& r : rules)
        EXPECT_TRUE(r.toObject()["met"].toBool()) << r.toObject()["check"].toString().toStdString();

    // Thick bars on a wide section break both clear spacings; the typed d'
    // leaves too little cover, and the question is answered "Ignorar".
    writeFile(dir.path() + "/largo.txt", initialFileWith({{2, "40"},
                                                          {3, "60"},
                                                          {6, "5"},
                                                          {7, "7"},
                                                          {8, "3"},
                                                          {11, " 0 "},
                                                          {12, "4000"},
                                                          {13, "40000"}}));
    const QJsonObject broken =
        json(runBatch({"--json", "--cover", "ignore", dir.path() + "/largo.txt"}, dir.path()));
    EXPECT_EQ(broken["status"].toString(), "erro");
    // Gathers the names of the rules not met, so the test asks for the two it provokes and leaves
    // room for others to fail along with them.
    std::set<QString> notMet;
    for (const auto& r : broken["rules"].toArray())
        if (!r.toObject()["met"].toBool()) notMet.insert(r.toObject()["check"].toString());
    EXPECT_TRUE(notMet.count("Espaçamento livre entre as barras das faces paralelas à base"));
    EXPECT_TRUE(notMet.count("Cobrimento efetivo"));
}

// A number the run could not make finite prints in the plain output as the
// JSON prints it, "null", never "inf".
TEST(BatchTool, PlainOutputWritesNoInfinity) {
    QTemporaryDir dir;
    std::string file = kInitialFile;
    const std::string nd = "\r\n400\r\n";
    // Writes a 1 followed by 310 zeros, beyond the largest double of about 1.8e308. The search
    // text takes in the line ends, so only a line that is exactly 400 matches.
    file.replace(file.find(nd), nd.size(), "\r\n1" + std::string(310, '0') + "\r\n");
    writeFile(dir.path() + "/pilar.txt", file);
    const BatchResult plain = runBatch({dir.path() + "/pilar.txt"}, dir.path());
    EXPECT_EQ(plain.exitCode, 1);
    const QString text = QString::fromUtf8(plain.out);
    EXPECT_TRUE(text.contains("\nnd_kgf: null\n")) << text.toStdString();
    // The word boundaries let words such as "inferior" pass while a bare inf or nan is caught.
    EXPECT_FALSE(text.contains(QRegularExpression("\\b(inf|nan)\\b"))) << text.toStdString();
    const QJsonObject o = json(runBatch({"--json", dir.path() + "/pilar.txt"}, dir.path()));
    // isNull is false for a missing key, so this also requires the key to be there.
    EXPECT_TRUE(o["nd_kgf"].isNull());
}

// A report that does not reach its reader is no success: a full device under
// standard output exits with 2 and says why.
TEST(BatchTool, FailedWriteOfTheOutputExitsWithTwo) {
    QTemporaryDir dir;
    for (const QStringList& args : {QStringList{}, QStringList{"--json"}}) {
        QProcess p;
        p.setWorkingDirectory(dir.path());
        // On Linux each write to /dev/full fails with "no space left on device". Standard output
        // is redirected before the start, which runBatch has no way to do.
        p.setStandardOutputFile("/dev/full");
        p.start(QString(ZUREVA_BINARY_DIR) + "/zureva-batch", args);
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 2) << args.join(' ').toStdString();
        EXPECT_TRUE(
            QString::fromUtf8(p.readAllStandardError())
                .contains(QString::fromUtf8("não foi possível escrever o resultado na saída "
                                            "padrão: não há espaço livre no disco.")));
    }
}
