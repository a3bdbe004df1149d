// Time of "Calcula &melhor solução" and the number of calculation runs it
// makes, one thread against several, for the initial inputs and for large
// sections whose forces need more than the minimum steel.
#include "search/ArrangementSearch.h"

#include <benchmark/benchmark.h>

namespace {
// Answers nothing and shows nothing: the search must not need an engineer.
struct QuietDialogs : Dialogs {
    void showMessage(const std::string&, const std::string&) override {}
    CoverAnswer askCover(const CoverQuestion&) override { return CoverAnswer::Fix; }
    int askStirrup(const StirrupQuestion&) override { return -1; }
    void beep() override {}
};

struct Section {
    const char *base_cm, *height_cm, *nd_kN, *md_kNcm;
};

const Section kSections[] = {
    {"20", "50", "400", "10000"},       // the initial inputs
    {"100", "100", "12000", "150000"},  // 1368 candidates
    {"250", "250", "20000", "3000000"}, // 9408 candidates
};

void BM_Search(benchmark::State& state) {
    const Section& sec = kSections[state.range(0)];
    const int threads = int(state.range(1)); // 0: as the program chooses
    long long candidates = 0, admissible = 0;
    for (auto _ : state) {
        DesignState s;
        FormState f;
        QuietDialogs d;
        FixedTextMeasure m;
        RunContext r{s, f, d, m, kComma};
        f.Text1.text = sec.base_cm;
        f.Text2.text = sec.height_cm;
        f.Text16.text = sec.nd_kN;
        f.Text17.text = sec.md_kNcm;
        SearchOptions o;
        o.threads = threads;
        const SearchSummary summary = searchBestArrangement(r, o);
        candidates = summary.candidates;
        admissible = long(s.srch.Solutions.size());
        benchmark::DoNotOptimize(s.srch.SortedSolutions.data());
        if (f.Text30.text != "Ok") state.SkipWithError("the search found no arrangement");
    }
    state.counters["candidates"] = double(candidates);
    state.counters["admissible"] = double(admissible);
    state.counters["us_per_candidate"] = benchmark::Counter(
        double(candidates) * double(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    state.SetLabel(std::string(sec.base_cm) + " x " + sec.height_cm + " cm");
}
} // namespace

BENCHMARK(BM_Search)
    ->ArgsProduct({{0, 1, 2}, {1, 2, 4, 0}})
    ->ArgNames({"section", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
