// The batch tool's capacity check: the JSON "check" of the adopted
// arrangement (null without one) with the governing point and the direction
// of the base, the verdict's keys of the run, and the interaction diagram of
// --diagram, in SVG, PNG or PDF by the extension.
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
// With a null or missing check this gives an empty object, and lookups in it return the defaults
// passed to them.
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

// Returns at most n bytes, and none if the file cannot be opened, so a missing diagram fails the
// comparison of its first bytes.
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
    // The utilization is the acting moment over the resisting one: 1000000 / 1184500 = 0.8442.
    EXPECT_NEAR(c["utilization"].toDouble(), 0.8442, 0.00005);
    EXPECT_NEAR(c["mrd_kgfcm"].toDouble(), 1184500, 1);
    // The default of true makes a missing key fail too.
    EXPECT_FALSE(c["axial_ratio_case"].toBool(true));
    EXPECT_NEAR(c["nrd_max_kgf"].toDouble(), 155333.333, 0.001);
    EXPECT_NEAR(c["nrd_min_kgf"].toDouble(), -43478.261, 0.001);
    // QJsonObject returns its keys sorted, so the expected list is alphabetical, and a key added
    // to the report has to be added here.
    EXPECT_EQ(c.keys(),
              (QStringList{"axial_ratio_case", "curve", "governing", "mm_curve", "mrd_kgfcm",
                           "nrd_max_kgf", "nrd_min_kgf", "other_direction", "theoretical_curve",
                           "utilization"}));
    const QJsonObject g = c["governing"].toObject();
    EXPECT_EQ(g["direction"].toString(), "altura");
    EXPECT_EQ(g["utilization"].toDouble(), c["utilization"].toDouble());
    EXPECT_EQ(g["md_kgfcm"].toDouble(), 1000000);
    // The direction of the base at its minimum moment 400 kN · 2,1 cm.
    const QJsonObject b = c["other_direction"].toObject();
    EXPECT_EQ(b.keys(),
              (QStringList{"lambda", "md_kgfcm", "mrd_kgfcm", "second_order", "utilization"}));
    // The 2,1 cm are 1.5 + 0.03 · 20 for the base of 20 cm, and 40000 kgf · 2.1 cm = 84000 kgf·cm.
    EXPECT_DOUBLE_EQ(b["md_kgfcm"].toDouble(), 84000);
    EXPECT_NEAR(b["utilization"].toDouble(), 0.17, 0.005);
    EXPECT_TRUE(b["lambda"].isNull()); // no second-order check
    EXPECT_FALSE(b["second_order"].toBool(true));

    // Closed curves of [N, M] pairs, N from NRd,min to NRd,max, M of both
    // signs; the theoretical area's lies inside the adopted bars'.
    for (const char* key : {"curve", "theoretical_curve"}) {
        SCOPED_TRACE(key);
        const QJsonArray curve = c[key].toArray();
        ASSERT_GT(curve.size(), 20);
        EXPECT_EQ(curve.first(), curve.last());
        // The starting values lie beyond any real force or moment, so the first point replaces all
        // four.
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
        // The largest and smallest moments mirror each other about the N axis.
        EXPECT_DOUBLE_EQ(mMin, -mMax);
        // The adopted bars' curve must end exactly at the reported limits. The theoretical one
        // must stay strictly within them at both ends.
        if (std::string(key) == "curve") {
            EXPECT_DOUBLE_EQ(nMax, c["nrd_max_kgf"].toDouble());
            EXPECT_DOUBLE_EQ(nMin, c["nrd_min_kgf"].toDouble());
        } else {
            EXPECT_LT(nMax, c["nrd_max_kgf"].toDouble());
            EXPECT_GT(nMin, c["nrd_min_kgf"].toDouble());
        }
    }
}

// The minimum moment governs: the run says so once among the notices, with
// the ressalva of Table 7.1 (C20 in class II) after it; the messages stay
// empty and the zone method's area is raised where it did not hold a point.
TEST(CapacityCheckReport, MinimumMomentAndRessalvaAreTheRunsNotices) {
    // With 1393 kN the minimum moment for the height is 139300 kgf · (1.5 + 0.03 · 50) cm = 417900
    // kgf·cm, the 4179,00 KN.cm of the notice. The typed 275 kN·cm is far below it, so the minimum
    // governs. For the base the lever is 2.1 cm, giving 292530 kgf·cm.
    QTemporaryDir dir;
    const BatchResult r =
        runBatch({"--json", "--decimal", ",", valuesFile(dir.path(), "1393", "275")}, dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out).object();
    EXPECT_EQ(o["status"].toString(), "Ok");
    EXPECT_TRUE(o["messages"].toArray().isEmpty());
    const QJsonObject m = o["minimum_moment"].toObject();
    EXPECT_TRUE(m["applied"].toBool());
    EXPECT_TRUE(m["governs"].toBool());
    EXPECT_DOUBLE_EQ(m["m1d_min_kgfcm"].toDouble(), 139300 * 3.0);
    EXPECT_DOUBLE_EQ(m["m1d_min_base_kgfcm"].toDouble(), 139300 * (1.5 + 0.03 * 20));
    const QJsonArray notices = o["notices"].toArray();
    // Fatal, since both notices are read by index below; their order is part of what is tested.
    ASSERT_EQ(notices.size(), 2);
    const QJsonObject first = notices[0].toObject();
    EXPECT_EQ(first.keys(), (QStringList{"item", "source", "text"}));
    EXPECT_EQ(first["source"].toString(), "momento_minimo");
    EXPECT_EQ(first["text"].toString(),
              QString::fromUtf8("O momento mínimo de 1ª ordem M1d,mín = 4179,00 KN.cm governa o "
                                "dimensionamento (item 11.3.3.4.3 da NBR 6118:2003)."));
    const QJsonObject second = notices[1].toObject();
    EXPECT_EQ(second["source"].toString(), "durabilidade");
    EXPECT_TRUE(second["text"].toString().contains(QString::fromUtf8(
        "ressalva: Tabela 7.1 (classe II: concreto ≥ C25, a/c ≤ 0,60), salvo ensaios "
        "comprobatórios (item 7.4.2)")));
    EXPECT_GE(o["as_required_cm2"].toDouble(), o["as_theoretical_cm2"].toDouble());
    // Full use is 1; the limit lets the governing point exceed it by half a percent at most.
    EXPECT_LE(o["check"].toObject()["governing"].toObject()["utilization"].toDouble(), 1.005);
}

TEST(CapacityCheckReport, NoArrangementNoCheckNoDiagram) {
    QTemporaryDir dir;
    const QString file = valuesFile(dir.path(), "400", "10000");
    // Fck 15 MPa stops the run at the inputs.
    std::string bytes;
    {
        // The inner block closes the reader before the same path is opened for writing. Binary
        // mode keeps the CRLF pairs that the search below relies on.
        std::ifstream in(file.toStdString(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    bytes.replace(bytes.find("\r\n20\r\n21000"), 6, "\r\n15\r\n");
    std::ofstream(file.toStdString(), std::ios::binary) << bytes;

    const BatchResult r = runBatch({"--json", file}, dir.path());
    EXPECT_EQ(r.exitCode, 1);
    // The key must be present with the value null; a missing key would not count as null.
    EXPECT_TRUE(QJsonDocument::fromJson(r.out).object()["check"].isNull()) << r.out.toStdString();

    const BatchResult d =
        runBatch({"--json", "--diagram", dir.filePath("d.svg"), file}, dir.path());
    // The same input gives 1 without --diagram. Asking for a diagram that cannot be drawn raises
    // it to 2, and no file may be left behind.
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
    // The first bytes prove the real format, not just the file name. The upper-case name checks
    // that the case of the extension does not matter.
    const Case cases[] = {
        {"d.svg", "<?xml"}, {"d.png", "\x89PNG"}, {"d.pdf", "%PDF"}, {"D.SVG", "<?xml"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        const BatchResult r = runBatch({"--diagram", path}, dir.path());
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        // Five bytes are enough for the longest signature, "<?xml".
        EXPECT_TRUE(head(path, 5).startsWith(c.magic)) << head(path, 5).toStdString();
    }
    EXPECT_TRUE(head(dir.filePath("d.svg"), 2000).contains("Diagrama de interação"));
    const QImage png(dir.filePath("d.png"));
    EXPECT_EQ(png.size(), QSize(900, 680));
}

TEST(CapacityCheckReport, OtherExtensionsAndUnwritableFilesExitWithTwo) {
    QTemporaryDir dir;
    // Only the last extension counts, so d.svg.txt is refused, and a bare "svg" without a dot has
    // none. The refusal comes with no report and no file.
    for (const char* name : {"d.jpg", "d", "d.svg.txt", "svg"}) {
        SCOPED_TRACE(name);
        const BatchResult r = runBatch({"--json", "--diagram", dir.filePath(name)}, dir.path());
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.contains(".svg, .png ou .pdf")) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath(name)));
    }
    // The extension is accepted here, but the folder does not exist, so it is the writing that
    // fails, with a message of its own.
    const BatchResult r = runBatch({"--diagram", dir.filePath("nao/existe/d.png")}, dir.path());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("gravar")) << r.err.toStdString();
}

TEST(CapacityCheckReport, SearchReportsTheCheckOfTheAppliedArrangement) {
    QTemporaryDir dir;
    // As in the minimum moment test, 1326 kN · 3 cm = 3978 kN·cm stands far above the typed 275,
    // so the arrangement has to carry the minimum moment as well.
    const BatchResult r =
        runBatch({"--search", "--json", valuesFile(dir.path(), "1326", "275")}, dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The lightest arrangement holds every point (its bars once carried
    // only 255 kN·cm, η 1,08).
    const QJsonObject c = checkOf(r);
    EXPECT_LE(c["governing"].toObject()["utilization"].toDouble(), 1.005);
    EXPECT_LE(c["utilization"].toDouble(), 1.005);
}

} // namespace
