// runJson, the batch tool's JSON as the browser computes it, timed natively
// for the comparison with the WebAssembly build (web/test/figures.mjs times
// the same values files in the module): a run of the initial inputs and
// searches of three sections.
#include "web/RunJson.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
struct Section {
    const char *base_cm, *height_cm, *nd_kN, *md_kNcm;
};
const Section kSections[] = {
    {"20", "50", "400", "10000"},
    {"100", "100", "12000", "150000"},
    {"250", "250", "20000", "3000000"},
};

// The recorded default values file with the section and forces put in
// lines 2, 3, 12 and 13, as figures.mjs writes it.
std::string valuesFile(const Section& s) {
    std::ifstream in(std::string(ZUREVA_TEST_DATA) + "/corpus/000-default.txt", std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    std::vector<std::string> lines;
    std::string text = all.str();
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    lines[1] = s.base_cm;
    lines[2] = s.height_cm;
    lines[11] = s.nd_kN;
    lines[12] = s.md_kNcm;
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

void BM_RunJson(benchmark::State& state) {
    const std::string bytes = valuesFile(kSections[0]);
    for (auto _ : state) benchmark::DoNotOptimize(runJson({"x.txt"}, bytes));
}
BENCHMARK(BM_RunJson)->Unit(benchmark::kMicrosecond);

void BM_RunJsonSearch(benchmark::State& state) {
    const std::string bytes = valuesFile(kSections[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(runJson({"--search", "x.txt"}, bytes));
}
BENCHMARK(BM_RunJsonSearch)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
