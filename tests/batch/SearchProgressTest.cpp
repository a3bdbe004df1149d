// A long search in a script shows it is alive: one line at every 10 000
// candidates, none for a short one, none unless asked.
#include "app/batch/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {
std::string progressLines(bool on, std::initializer_list<int> calls, int total) {
    std::FILE* out = std::tmpfile();
    ScriptedDialogs d;
    d.reportProgress = on;
    d.progressOut = out;
    for (int done : calls) EXPECT_TRUE(d.searchProgress(done, total));
    std::rewind(out);
    std::string text;
    for (int c; (c = std::fgetc(out)) != EOF;) text += char(c);
    std::fclose(out);
    return text;
}
} // namespace

TEST(SearchProgress, OneLineAtEveryTenThousandCandidates) {
    EXPECT_EQ(progressLines(true, {500, 9999, 10000, 10001, 19999, 35000, 35000}, 40000),
              "zureva-batch: 10000 de 40000 arranjos avaliados\n"
              "zureva-batch: 30000 de 40000 arranjos avaliados\n");
    EXPECT_EQ(progressLines(true, {96, 96}, 96), "");
    EXPECT_EQ(progressLines(false, {10000, 20000}, 40000), "");
}
