// The batch tool's second-order options and the "second_order" object of its
// report.
#include "BatchRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {
QJsonObject json(const BatchResult& r) {
    return jsonOf(r);
}

// A slender column: Comprimento 290, Base 30, Altura 12, Nd 280 kN, Md 0 KN.cm,
// C20; γn 1,35.
const std::string kSlender =
    "290\r\n30\r\n12\r\n1\r\n1\r\n2\r\n4\r\n3\r\nFalse\r\nFalse\r\n 1 \r\n280\r\n0\r\n"
    "20\r\n21000\r\n1.5\r\n1.15\r\nKN\r\nKN.cm\r\nMPa\r\nA\xE7o CA-50A\r\nKN/cm2\r\nFalse\r\n"
    " 0 \r\nTrue\r\nFalse\r\n5 mm\r\nFalse\r\nTrue\r\nII\r\nTrue\r\nFalse\r\n1\r\n0.0001\r\n"
    "5\r\nFalse\r\n 1 \r\n10 mm (3/8'')\r\n40 mm\r\n";

class SecondOrderBatch : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    // Calls that leave out the name share pilar.txt, and each one replaces the bytes of the call
    // before.
    QString file(const std::string& bytes, const char* name = "pilar.txt") {
        const QString path = dir.filePath(name);
        std::ofstream(path.toStdString(), std::ios::binary) << bytes;
        return path;
    }
    // Puts the options between --json and the file name. Status 0 and 1 both count as a run with a
    // report to read; 2 is what the tests below expect for refused options.
    QJsonObject run(QStringList args, const std::string& bytes) {
        args.prepend("--json");
        args << file(bytes);
        const BatchResult r = runBatch(args, dir.path());
        EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 1) << r.err.toStdString();
        return json(r);
    }
};

// Selects by dialog title, so that other messages of the run do not disturb the count.
QJsonArray questions(const QJsonObject& o) {
    QJsonArray q;
    for (const auto& m : o["messages"].toArray())
        if (m.toObject()["dialog"] == QString::fromUtf8("Efeitos de 2ª ordem")) q.append(m);
    return q;
}
} // namespace

TEST_F(SecondOrderBatch, NullWhileTheCheckBoxIsOffWhateverTheOtherKeys) {
    // The keys give a length, a moment and a method, but not verificar_2a_ordem=1, the line that
    // turns the check on.
    const QJsonObject o = run({}, kSlender + "le=100\r\nm1da=50\r\nmetodo=kappa\r\n");
    ASSERT_TRUE(o.contains("second_order"));
    EXPECT_TRUE(o["second_order"].isNull());
    EXPECT_TRUE(questions(o).isEmpty());
}

TEST_F(SecondOrderBatch, OptionsOverrideTheKeysOfTheFile) {
    // The file itself turns the check on, so the cases need no --second-order.
    const std::string keyed = kSlender + "le=100\r\nm1da=50\r\nverificar_2a_ordem=1\r\n";
    struct Case {
        QStringList args;
        const char* field;
        double value;
    };
    // With Nd = 280, the end moments 0 and -560 give e1 = 560 / 280 = 2 cm, which holds only if
    // the larger magnitude is taken whichever end it was typed for. For 1000 and -1000, alpha_b is
    // 0.6 + 0.4 · (-1) = 0.2, raised to its floor of 0.4; a transverse load sets it to 1.
    const Case cases[] = {
        {{}, "le_cm", 100},
        {{"--le", "250"}, "le_cm", 250},
        {{"--le", ""}, "le_cm", 290}, // empty: the column length
        // e1 = |M1d,A| / Nd, the larger end moment after the swap.
        {{"--m1d-a", "0", "--m1d-b=-560"}, "e1_cm", 2},
        {{"--m1d-a", "1000", "--m1d-b", "-1000"}, "alpha_b", 0.4},
        {{"--m1d-a", "1000", "--m1d-b", "-1000", "--transverse-load"}, "alpha_b", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const QJsonObject o = run(c.args, keyed);
        const QJsonObject so = o["second_order"].toObject();
        EXPECT_TRUE(so["enabled"].toBool());
        EXPECT_NEAR(so[c.field].toDouble(), c.value, 1e-9);
    }
    // The required moment must follow the chosen method. The second check shows that the two
    // methods differ for this column; if they agreed, the first would prove nothing.
    const QJsonObject kappa = run({"--kappa", "--le", "290"}, keyed)["second_order"].toObject();
    EXPECT_EQ(kappa["md_required_kgfcm"], kappa["md_tot_kappa_kgfcm"]);
    EXPECT_NE(kappa["md_required_kgfcm"], kappa["md_tot_curvature_kgfcm"]);
}

// Turned on, the check's required moment becomes the bending plane's design
// point: the typed moment and the question stay, the steel holds Md,req.
TEST_F(SecondOrderBatch, CheckTurnedOnByTheOptionDesignsForTheRequiredMoment) {
    const QJsonObject off = run({}, kSlender);
    const QJsonObject on = run({"--second-order", "--decimal", "."}, kSlender);
    EXPECT_TRUE(off["second_order"].isNull());
    const QJsonObject so = on["second_order"].toObject();
    // λ = √12 · 290 / 12 in the 12 cm direction. Across the 30 cm side it is √12 · 290 / 30 =
    // 33.49, below the limit of 35, so only this direction needs the check.
    EXPECT_NEAR(so["lambda"].toDouble(), 83.7157890325, 1e-9);
    EXPECT_EQ(so["lambda_1"].toDouble(), 35);
    EXPECT_EQ(so["le_cm"].toDouble(), 290);
    // Nd = 280 · 1.35 = 378 kN at 1.5 + 0.03 · 12 = 1.86 cm gives 703.08 kN.cm, reported at 100
    // kgf per kN. The other direction has 1.5 + 0.03 · 30 = 2.4 cm, hence 90720.
    EXPECT_NEAR(so["m1d_min_kgfcm"].toDouble(), 70308, 1e-9);
    // Curvature method: ν = 378 / (360 · 2 / 1.5) = 0.7875 and 1/r = 0.005 / (12 · (0.7875 + 0.5))
    // = 0.00032362. Then 378 · 290² / 10 · 1/r is about 1028.80 kN.cm, and with the minimum moment
    // of 703.08 the total is 1731.88.
    EXPECT_NEAR(so["md_required_kgfcm"].toDouble(), 173187.61165, 1e-4);
    EXPECT_TRUE(so["needs_second_order"].toBool());
    EXPECT_TRUE(so["method_applies"].toBool());
    EXPECT_FALSE(so["other_direction"].toObject()["needs_second_order"].toBool());
    EXPECT_TRUE(so["other_direction"].toObject()["lambda"].isDouble());
    EXPECT_FALSE(so["notices"].toArray().isEmpty());

    EXPECT_TRUE(so["other_direction"].toObject()["md_tot_kgfcm"].isNull()); // λ 33,49 ≤ 35
    EXPECT_NEAR(so["other_direction"].toObject()["m1d_min_kgfcm"].toDouble(), 90720, 1e-9);

    // Asked, answered "Manter": the typed moment stays, the steel is sized
    // for the required one.
    const QJsonArray q = questions(on);
    ASSERT_EQ(q.size(), 1);
    // The question quotes the moment without γn, comparable with the typed one: 1731.88 / 1.35 =
    // 1282.87 kN.cm. A change to γn must keep the report and this text in step.
    EXPECT_EQ(q[0].toObject()["text"].toString(),
              QString::fromUtf8("O momento de cálculo exigido pela norma é Md = 1282.87 KN.cm "
                                "(curvatura aproximada, item 15.8.3.3.2), maior que o Md "
                                "informado = 0.00 KN.cm."));
    EXPECT_EQ(q[0].toObject()["answer"].toString(), "Manter");
    EXPECT_EQ(on["md_kgfcm"], off["md_kgfcm"]);
    EXPECT_EQ(on["boxes"].toObject()["Text17"], off["boxes"].toObject()["Text17"]);
    EXPECT_GT(on["as_required_cm2"].toDouble(), off["as_required_cm2"].toDouble());
}

TEST_F(SecondOrderBatch, NoNumberIsAUsageErrorAndTheSaveKeepsTheOptions) {
    // Besides plain text, a decimal comma and an exponent are refused too. runBatch is called
    // directly because run() would fail on status 2.
    for (const QStringList& args : {QStringList{"--le", "abc"}, QStringList{"--m1d-a", "1,5"},
                                    QStringList{"--le-base", "3e2"}}) {
        const BatchResult r = runBatch(QStringList(args) << file(kSlender), dir.path());
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains("aceita apenas um número")) << r.err.toStdString();
    }
    const BatchResult r = runBatch({"--second-order", "--le", "290", "--kappa", "--save", "saida",
                                    file(kSlender + "obra=Edif\xED"
                                                    "cio\r\n")},
                                   dir.path());
    ASSERT_TRUE(r.exitCode == 0 || r.exitCode == 1) << r.err.toStdString();
    std::ifstream in(dir.filePath("saida").toStdString(), std::ios::binary);
    std::stringstream saved;
    saved << in.rdbuf();
    // The option values follow the 39 lines as keys, and the obra line of the input is carried
    // over after them. The literal is split after \xED because the c of "cio" would otherwise be
    // read as another hexadecimal digit.
    EXPECT_EQ(saved.str(), kSlender +
                               "le=290\r\nverificar_2a_ordem=1\r\nmetodo=kappa\r\nobra=Edif\xED"
                               "cio\r\n");
}

// --minimum-moment over the file's line, and the line that --save writes.
TEST_F(SecondOrderBatch, MinimumMomentOptionOverridesTheFile) {
    struct Case {
        QStringList args;
        std::string lines;
        bool applied;
    };
    // Without a line or an option the minimum applies; a line in the file can turn it off, and the
    // option wins over the line.
    const Case cases[] = {
        {{}, "", true},
        {{}, "momento_minimo=0\r\n", false},
        {{"--minimum-moment", "1"}, "momento_minimo=0\r\n", true},
        {{"--minimum-moment", "0"}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString() + " " + c.lines);
        const QJsonObject o = run(c.args, kSlender + c.lines);
        const QJsonObject m = o["minimum_moment"].toObject();
        EXPECT_EQ(m["applied"].toBool(), c.applied);
        // 280 kN times γn 1,35 at (1,5 + 0,03 · 12) cm: the Md typed is 0.
        EXPECT_EQ(m["governs"].toBool(), c.applied);
        // When not applied, the minimum is reported as 0, not as the 70308 that was left out of
        // the design.
        EXPECT_NEAR(m["m1d_min_kgfcm"].toDouble(), c.applied ? 70308 : 0, 1e-9);
    }
    const BatchResult bad = runBatch({"--minimum-moment", "2", file(kSlender)}, dir.path());
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.err.contains("--minimum-moment aceita apenas 0 ou 1")) << bad.err.toStdString();
    const BatchResult saved =
        runBatch({"--minimum-moment", "0", "--save", "saida", file(kSlender)}, dir.path());
    ASSERT_TRUE(saved.exitCode == 0 || saved.exitCode == 1) << saved.err.toStdString();
    std::ifstream in(dir.filePath("saida").toStdString(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The input has no such line, so the 0 in the saved file can come only from the option.
    EXPECT_EQ(text.str(), kSlender + "momento_minimo=0\r\n");
}
