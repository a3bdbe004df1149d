// The batch tool's capacity check: the JSON "check" of the adopted
// arrangement (null without one) and the interaction diagram of --diagram,
// in SVG, PNG or PDF by the extension.
#include "BatchRunner.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace {
QJsonObject checkOf(const BatchResult& r) {
    return QJsonDocument::fromJson(r.out).object()["check"].toObject();
}

// The initial values file with its axial force and moment (kN, kN·cm)
// replaced.
QString valuesFile(const QString& dir, const char* nd, const char* md) {
    const std::string file =
        std::string("300\r\n20\r\n50\r\n1\r\n1\r\n2\r\n4\r\n3\r\nFalse\r\nFalse\r\n 1 \r\n") + nd +
        "\r\n" + md +
        "\r\n20\r\n21000\r\n1.5\r\n1.15\r\nKN\r\nKN.cm\r\nMPa\r\nA\xE7o CA-50A\r\n"
        "KN/cm2\r\nFalse\r\n 0 \r\nTrue\r\nFalse\r\n5 mm\r\nFalse\r\nTrue\r\nII\r\n"
        "True\r\nFalse\r\n1\r\n0.0001\r\n5\r\nFalse\r\n 1 \r\n10 mm (3/8'')\r\n"
        "40 mm\r\n";
    const QString path = dir + "/pilar.txt";
    std::ofstream(path.toStdString(), std::ios::binary) << file;
    return path;
}

QByteArray head(const QString& path, int n) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.read(n);
}

TEST(CapacityCheckReport, InitialColumnAndItsCurves) {
    QTemporaryDir dir;
    const BatchResult r = runBatch({"--json"}, dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject c = checkOf(r);
    EXPECT_NEAR(c["utilization"].toDouble(), 0.8442, 0.00005);
    EXPECT_NEAR(c["mrd_kgfcm"].toDouble(), 1184500, 1);
    EXPECT_FALSE(c["axial_ratio_case"].toBool(true));
    EXPECT_NEAR(c["nrd_max_kgf"].toDouble(), 155333.333, 0.001);
    EXPECT_NEAR(c["nrd_min_kgf"].toDouble(), -43478.261, 0.001);
    EXPECT_TRUE(c["notice"].isNull());
    EXPECT_EQ(c.keys(),
              (QStringList{"axial_ratio_case", "curve", "mrd_kgfcm", "notice", "nrd_max_kgf",
                           "nrd_min_kgf", "theoretical_curve", "utilization"}));

    // Closed curves of [N, M] pairs, N from NRd,min to NRd,max, M of both
    // signs; the theoretical area's lies inside the adopted bars'.
    for (const char* key : {"curve", "theoretical_curve"}) {
        SCOPED_TRACE(key);
        const QJsonArray curve = c[key].toArray();
        ASSERT_GT(curve.size(), 20);
        EXPECT_EQ(curve.first(), curve.last());
        double nMin = 1e300, nMax = -1e300, mMin = 1e300, mMax = -1e300;
        for (const auto& p : curve) {
            const QJsonArray pair = p.toArray();
            ASSERT_EQ(pair.size(), 2);
            nMin = std::min(nMin, pair[0].toDouble());
            nMax = std::max(nMax, pair[0].toDouble());
            mMin = std::min(mMin, pair[1].toDouble());
            mMax = std::max(mMax, pair[1].toDouble());
        }
        EXPECT_LT(mMin, 0);
        EXPECT_GT(mMax, 0);
        EXPECT_DOUBLE_EQ(mMin, -mMax);
        if (std::string(key) == "curve") {
            EXPECT_DOUBLE_EQ(nMax, c["nrd_max_kgf"].toDouble());
            EXPECT_DOUBLE_EQ(nMin, c["nrd_min_kgf"].toDouble());
        } else {
            EXPECT_LT(nMax, c["nrd_max_kgf"].toDouble());
            EXPECT_GT(nMin, c["nrd_min_kgf"].toDouble());
        }
    }
}

// The notice is the check's, not a message of the run; the status stays.
TEST(CapacityCheckReport, OkRunThatDoesNotResistCarriesTheNotice) {
    QTemporaryDir dir;
    const BatchResult r =
        runBatch({"--json", "--decimal", ",", valuesFile(dir.path(), "1393", "275")}, dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out).object();
    EXPECT_EQ(o["status"].toString(), "Ok");
    EXPECT_TRUE(o["messages"].toArray().isEmpty());
    const QJsonObject c = o["check"].toObject();
    EXPECT_NEAR(c["utilization"].toDouble(), 1.0263, 0.0001);
    EXPECT_EQ(c["notice"].toString(),
              QString::fromUtf8("Verificação independente: a seção adotada resiste a MRd = 267,95 "
                                "KN.cm para γn·Nd = 1393,00 KN, menor que γn·Md = 275,00 KN.cm "
                                "(η = 1,03)."));
}

TEST(CapacityCheckReport, NoArrangementNoCheckNoDiagram) {
    QTemporaryDir dir;
    const QString file = valuesFile(dir.path(), "400", "10000");
    // Fck 15 MPa stops the run at the inputs.
    std::string bytes;
    {
        std::ifstream in(file.toStdString(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    bytes.replace(bytes.find("\r\n20\r\n21000"), 6, "\r\n15\r\n");
    std::ofstream(file.toStdString(), std::ios::binary) << bytes;

    const BatchResult r = runBatch({"--json", file}, dir.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(QJsonDocument::fromJson(r.out).object()["check"].isNull()) << r.out.toStdString();

    const BatchResult d =
        runBatch({"--json", "--diagram", dir.filePath("d.svg"), file}, dir.path());
    EXPECT_EQ(d.exitCode, 2);
    EXPECT_TRUE(QString::fromUtf8(d.err).contains("arranjo")) << d.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("d.svg")));
}

TEST(CapacityCheckReport, DiagramFormatByTheExtension) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        const char* magic;
    };
    const Case cases[] = {
        {"d.svg", "<?xml"}, {"d.png", "\x89PNG"}, {"d.pdf", "%PDF"}, {"D.SVG", "<?xml"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        const BatchResult r = runBatch({"--diagram", path}, dir.path());
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(head(path, 5).startsWith(c.magic)) << head(path, 5).toStdString();
    }
    EXPECT_TRUE(head(dir.filePath("d.svg"), 2000).contains("Diagrama de interação"));
    const QImage png(dir.filePath("d.png"));
    EXPECT_EQ(png.size(), QSize(900, 680));
}

TEST(CapacityCheckReport, OtherExtensionsAndUnwritableFilesExitWithTwo) {
    QTemporaryDir dir;
    for (const char* name : {"d.jpg", "d", "d.svg.txt", "svg"}) {
        SCOPED_TRACE(name);
        const BatchResult r = runBatch({"--json", "--diagram", dir.filePath(name)}, dir.path());
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.contains(".svg, .png ou .pdf")) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath(name)));
    }
    const BatchResult r = runBatch({"--diagram", dir.filePath("nao/existe/d.png")}, dir.path());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("gravar")) << r.err.toStdString();
}

TEST(CapacityCheckReport, SearchReportsTheCheckOfTheAppliedArrangement) {
    QTemporaryDir dir;
    const BatchResult r =
        runBatch({"--search", "--json", valuesFile(dir.path(), "1326", "275")}, dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject c = checkOf(r);
    EXPECT_NEAR(c["utilization"].toDouble(), 1.077, 0.001);
    EXPECT_TRUE(c["notice"].toString().contains(QString::fromUtf8("(η = 1.08).")))
        << c["notice"].toString().toStdString();
}

} // namespace
