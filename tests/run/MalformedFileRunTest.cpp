/*
 * Feeds damaged values files through loading and calculation, where the worst allowed ending is
 * "erro" with a reason. One test takes the file text of a default form, replaces a single line per
 * case and joins it again; the other writes random bytes and bare line ends. Both go through a
 * temporary file, so the loader reads real bytes from disk.
 */
#include "run/CalculationRun.h"
#include "run/InputLoading.h"
#include "support/Column.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {
std::vector<std::string> defaultLines() {
    FormState f;
    std::vector<std::string> out;
    const std::string all = inputFileLines(f);
    std::size_t start = 0;
    // Two line ends in a row give an empty string, so an empty box keeps its place and the line
    // numbers stay valid. Text after the last line end is dropped.
    for (std::size_t p; (p = all.find("\r\n", start)) != std::string::npos; start = p + 2)
        out.push_back(all.substr(start, p - start));
    return out;
}

// Loads the bytes as a values file, then runs as "&Abrir arquivo..." does.
// Whatever the file holds, the run must end in "Ok" or "erro" with a reason.
void loadAndRun(const std::string& bytes, const std::string& what) {
    const fs::path p = fs::temp_directory_path() / ("zureva-malformed-" + what + ".txt");
    // The unnamed stream closes at the end of this statement, so the file is complete before it is
    // loaded. Binary mode keeps the line ends and junk bytes as given.
    std::ofstream(p, std::ios::binary) << bytes;
    ColumnRun x;
    x.s.InputFileName = p.string();
    const FileResult res = loadInputFile(x.r);
    runCalculation(x.r);
    fs::remove(p);
    const std::string status = x.f.status.text;
    EXPECT_TRUE(status == "Ok" || status == "erro") << what << ": " << status;
    if (status == "erro") {
        // A refused load counts as a reason by itself; only "erro" after a successful load needs a
        // message.
        EXPECT_FALSE(x.ui.messages.empty() && res.ok) << what << ": erro without a message";
    }
}

std::string join(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}
} // namespace

TEST(MalformedFiles, LoadThenRunNeverWorseThanErro) {
    struct Change {
        const char* what;
        int line; // 1-based
        const char* value;
    };
    const Change changes[] = {
        {"huge-base", 2, "1e308"},
        {"huge-digits", 2, "99999999999999999999999999999999999999"},
        {"word-base", 2, "vinte"},
        {"zero-height", 3, "0"},
        {"bars-zero", 6, "0"},
        {"bars-one", 7, "1"},
        {"bars-huge", 7, "100000"},
        {"dprime-word", 8, "abc"},
        {"dprime-huge", 8, "400"},
        {"nd-huge", 12, "1e300"},
        {"nd-negative", 12, "-1000000"},
        {"md-negative", 13, "-10000"},
        {"fck-word", 14, "alto"},
        {"es-zero", 15, "0"},
        {"gamma-c-negative", 16, "-1.4"},
        {"gamma-s-zero", 17, "0"},
        {"unit-unknown", 18, "libras"},
        {"moment-unit-unknown", 19, "lb.ft"},
        {"fck-unit-unknown", 20, "psi"},
        {"steel-unknown", 21, "Aço CA-75"},
        {"class-unknown", 30, "VII"},
        {"aggregate-huge", 33, "1e9"},
        {"precision-zero", 34, "0"},
        {"precision-tiny", 34, "1e-300"},
        {"precision-huge", 34, "5"},
        {"scale-huge", 35, "1e308"},
        {"largest-bar-unknown", 39, "50 mm"},
    };
    const auto base = defaultLines();
    // The table addresses lines by number up to 39, so a shorter list must stop the test before it
    // is indexed.
    ASSERT_EQ(base.size(), 39u);
    for (const auto& c : changes) {
        auto lines = base;
        lines[c.line - 1] = c.value;
        loadAndRun(join(lines), c.what);
    }
}

TEST(MalformedFiles, BinaryJunkIsRefusedOrRuns) {
    // The fixed seed repeats the same bytes on every run, and sharing one generator makes the five
    // files differ.
    std::mt19937 rng(12345);
    for (int k = 0; k < 5; ++k) {
        std::string junk;
        for (int i = 0; i < 2000; ++i) junk += char(rng() & 0xFF);
        loadAndRun(junk, "junk" + std::to_string(k));
    }
    loadAndRun(std::string(39 * 2, '\n'), "blank-lines");
}
