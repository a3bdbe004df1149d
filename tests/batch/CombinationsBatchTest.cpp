// The batch tool's load combinations: --combination adds rows after the
// file's, --md-base is row 1's Base moment, --save keeps them all, and a
// malformed one is a usage error.
#include "BatchRunner.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// The lines after the 39, decoded (the file is Windows-1252; these texts are
// in its Latin-1 part).
std::string optionalPartOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QList<QByteArray> lines = f.readAll().split('\n');
    QString out;
    for (int i = 39; i < lines.size(); ++i)
        if (!lines[i].isEmpty()) out += QString::fromLatin1(lines[i] + "\n");
    return out.toStdString();
}
} // namespace

TEST(CombinationsBatch, OptionsAddRowsAfterTheFilesAndSaveKeepsThemAll) {
    QTemporaryDir dir;
    const QString first = dir.filePath("primeiro.txt"), second = dir.filePath("segundo.txt");
    BatchResult r = runBatch({"--save", first, "--md-base", "-1500.5", "--combination",
                              "Vento X;500;12000;-300", "--combination", "Pé; base;450.5;0;7000"},
                             dir.path());
    ASSERT_NE(r.exitCode, 2) << r.err.constData();
    EXPECT_EQ(optionalPartOf(first), "md_base=-1500.5\r\n"
                                     "comb=Vento X;500;12000;-300\r\n"
                                     "comb=Pé; base;450.5;0;7000\r\n");
    // Loaded and saved again, then one more row: after the file's.
    r = runBatch({first, "--save", second, "--combination", "C4;1;2;3"}, dir.path());
    ASSERT_NE(r.exitCode, 2) << r.err.constData();
    EXPECT_EQ(optionalPartOf(second), "md_base=-1500.5\r\n"
                                      "comb=Vento X;500;12000;-300\r\n"
                                      "comb=Pé; base;450.5;0;7000\r\n"
                                      "comb=C4;1;2;3\r\n");
}

TEST(CombinationsBatch, AMalformedCombinationIsAUsageError) {
    QTemporaryDir dir;
    for (const QStringList& args : {QStringList{"--combination", "Vento;500;12000"},
                                    {"--combination", "V;500,5;1;2"},
                                    {"--md-base", "12,5"},
                                    {"--md-base", "abc"}}) {
        const BatchResult r = runBatch(args, dir.path());
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains("zureva-batch: --" + args[0].mid(2).toUtf8() + " aceita apenas"))
            << r.err.constData();
    }
    QStringList many;
    for (int i = 0; i < 200; ++i)
        many << "--combination"
             << "C;1;2;3";
    const BatchResult r = runBatch(many, dir.path());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("zureva-batch: são aceitas no máximo 200 combinações de cálculo.\n"))
        << r.err.constData();
}
