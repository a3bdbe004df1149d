// Time of "Calcula &melhor solução" and the number of calculation runs it
// makes: one thread against several for the initial inputs and for large
// sections whose forces need more than the minimum steel; small searches on
// the calling thread alone against two threads, for the candidate count below
// which one thread is faster (run them pinned to two cores: taskset -c 0,1);
// and the threads the program chooses when the process may use two CPUs only.
#include "search/ArrangementSearch.h"
#include "search/SolutionStore.h"
#include "support/TestDialogs.h"

#include <benchmark/benchmark.h>

#include <atomic>

#if defined(__linux__)
#include <sched.h>
#endif

namespace {
struct Section {
    const char *base_cm, *height_cm, *nd_kN, *md_kNcm;
};

const Section kSections[] = {
    {"20", "50", "400", "10000"},       // the initial inputs, 96 candidates
    {"100", "100", "12000", "150000"},  // 1368 candidates
    {"250", "250", "20000", "3000000"}, // 9408 candidates
};

// Small sections under the initial forces, 4 to 168 candidates.
const Section kSmallSections[] = {
    {"12", "12", "400", "10000"}, // 4 candidates
    {"20", "12", "400", "10000"}, // 12
    {"25", "15", "400", "10000"}, // 16
    {"20", "20", "400", "10000"}, // 24
    {"25", "20", "400", "10000"}, // 32
    {"20", "25", "400", "10000"}, // 36
    {"30", "20", "400", "10000"}, // 40
    {"35", "20", "400", "10000"}, // 48
    {"20", "40", "400", "10000"}, // 72
    {"20", "50", "400", "10000"}, // 96
    {"20", "80", "400", "10000"}, // 168
};

// Ten load combinations of the 250 x 250 section (KN, KN.cm): row 1 is the
// section's own Nd and Md, the others bend it both ways, one of them more
// than row 1 does.
const CombinationRow kTenCombinations[] = {
    {"ELU 2", "18000", "2500000", "1500000"},  {"ELU 3", "22000", "1000000", "2000000"},
    {"ELU 4", "15000", "3200000", "500000"},   {"ELU 5", "24000", "800000", "800000"},
    {"ELU 6", "12000", "2000000", "2500000"},  {"ELU 7", "20000", "-2800000", "1000000"},
    {"ELU 8", "16000", "1500000", "-3000000"}, {"ELU 9", "21000", "2200000", "2200000"},
    {"ELU 10", "19000", "0", "3100000"},
};

void search(benchmark::State& state, const Section& sec, int threads, bool mustFind = true,
            bool combinations = false) {
    long long candidates = 0, admissible = 0;
    // Candidates that passed every other rule and had their bars checked
    // against the design points, and those run again with the steel sized
    // for the points.
    std::atomic<long long> checked{0}, again{0};
    for (auto _ : state) {
        checked = 0;
        again = 0;
        DesignState s;
        FormState f;
        TestDialogs d;
        FixedTextMeasure m;
        RunContext r{s, f, d, m, kComma};
        f.base.text = sec.base_cm;
        f.height.text = sec.height_cm;
        f.nd.text = sec.nd_kN;
        f.md.text = sec.md_kNcm;
        if (combinations)
            f.combinations.more.assign(std::begin(kTenCombinations), std::end(kTenCombinations));
        SearchOptions o;
        o.threads = threads;
        o.evaluate = [&checked, &again](RunContext& c) {
            evaluateCandidate(c);
            if (c.s.srch.RequiredAreaEachPass) return;
            const bool retry = c.s.srch.RetryWithRequiredArea;
            if (retry || !c.s.srch.Solutions.empty()) checked.fetch_add(1);
            if (retry) again.fetch_add(1);
        };
        const SearchSummary summary = searchBestArrangement(r, o);
        candidates = summary.candidates;
        admissible = long(s.srch.Solutions.size());
        benchmark::DoNotOptimize(s.srch.SortedSolutions.data());
        if (mustFind && f.status.text != "Ok")
            state.SkipWithError("the search found no arrangement");
    }
    state.counters["candidates"] = double(candidates);
    state.counters["admissible"] = double(admissible);
    state.counters["checked"] = double(checked.load());
    state.counters["run_again"] = double(again.load());
    state.counters["us_per_candidate"] = benchmark::Counter(
        double(candidates) * double(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    state.SetLabel(std::string(sec.base_cm) + " x " + sec.height_cm + " cm");
}

// Threads 0: as the program chooses.
void BM_Search(benchmark::State& state) {
    search(state, kSections[state.range(0)], int(state.range(1)));
}

void BM_SearchByCount(benchmark::State& state) {
    search(state, kSmallSections[state.range(0)], int(state.range(1)), false);
}

// The first two CPUs the process may use, for this thread and the threads it
// starts, while the benchmark runs.
class TwoCpusOnly {
  public:
    TwoCpusOnly() {
#if defined(__linux__)
        if (sched_getaffinity(0, sizeof before_, &before_) != 0) return;
        cpu_set_t two;
        CPU_ZERO(&two);
        for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < 2; ++cpu)
            if (CPU_ISSET(cpu, &before_)) {
                CPU_SET(cpu, &two);
                ++kept;
            }
        pinned_ = CPU_COUNT(&two) == 2 && sched_setaffinity(0, sizeof two, &two) == 0;
#endif
    }
    ~TwoCpusOnly() {
#if defined(__linux__)
        if (pinned_) sched_setaffinity(0, sizeof before_, &before_);
#endif
    }
    bool pinned() const {
        return pinned_;
    }

  private:
#if defined(__linux__)
    cpu_set_t before_;
#endif
    bool pinned_ = false;
};

void BM_SearchOnTwoCpus(benchmark::State& state) {
    const TwoCpusOnly two;
    if (!two.pinned()) {
        state.SkipWithError("the process may not run on two CPUs");
        return;
    }
    search(state, kSections[state.range(0)], 0);
}
} // namespace

// The 250 x 250 section with ten load combinations, on two CPUs.
void BM_SearchTenCombinationsOnTwoCpus(benchmark::State& state) {
    const TwoCpusOnly two;
    if (!two.pinned()) {
        state.SkipWithError("the process may not run on two CPUs");
        return;
    }
    search(state, kSections[2], 0, true, true);
}

BENCHMARK(BM_Search)
    ->ArgsProduct({{0, 1, 2}, {1, 2, 3, 4, 6, 8, 0}})
    ->ArgNames({"section", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_SearchByCount)
    ->ArgsProduct({benchmark::CreateDenseRange(0, int(std::size(kSmallSections)) - 1, 1), {1, 2}})
    ->ArgNames({"section", "threads"})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

BENCHMARK(BM_SearchOnTwoCpus)
    ->DenseRange(0, 2)
    ->ArgName("section")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_SearchTenCombinationsOnTwoCpus)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
