/*
 * Checks that a search split over several threads gives the same result as one on a single thread,
 * and how it treats its caller meanwhile. Replacement candidate runs, slow, failing or recording
 * their thread, bring about the situations to test. Progress must come from the calling thread
 * alone, a cancelled search must leave form and results as they were, and an error must not escape
 * while other threads still work. The last tests pin a thread to a few CPUs to see how many
 * threads the search picks for itself.
 */
#include "SearchSupport.h"
#include "search/platform/UsableCpus.h"

#include <chrono>
#include <gtest/gtest.h>
#include <sched.h>
#include <stdexcept>

namespace {
struct Inputs {
    const char *base, *height, *nd, *md;
};

// The initial inputs, and larger sections with forces that need steel.
const Inputs kSections[] = {
    {"20", "50", "400", "10000"},
    {"40", "60", "3000", "30000"},
    {"100", "100", "12000", "150000"},
};

void setInputs(ColumnRun& x, const Inputs& in) {
    x.f.base.text = in.base;
    x.f.height.text = in.height;
    x.f.nd.text = in.nd;
    x.f.md.text = in.md;
}

// Returns nothing because the ASSERT macros need a void function. A failed one leaves only this
// helper, and the calling test goes on.
void expectSameSearch(const ColumnRun& a, const ColumnRun& b, const char* what) {
    const auto& sa = a.s.srch;
    const auto& sb = b.s.srch;
    ASSERT_EQ(sa.Solutions.size(), sb.Solutions.size()) << what;
    for (size_t i = 0; i < sa.Solutions.size(); ++i)
        EXPECT_TRUE(sameSolution(sa.Solutions[i], sb.Solutions[i])) << what << " record " << i;
    ASSERT_EQ(sa.SortedSolutions.size(), sb.SortedSolutions.size()) << what;
    for (size_t i = 0; i < sa.SortedSolutions.size(); ++i)
        EXPECT_TRUE(sameSolution(sa.SortedSolutions[i], sb.SortedSolutions[i]))
            << what << " sorted " << i;
    EXPECT_EQ(sa.SolutionCount, sb.SolutionCount) << what;
    for (int i = 0; i < kAlternativeRows; ++i) {
        const auto& ra = a.f.alternatives.rows[i];
        const auto& rb = b.f.alternatives.rows[i];
        EXPECT_EQ(ra.weight, rb.weight) << what << " row " << i;
        EXPECT_EQ(ra.nX + ra.nY + ra.stirrup + ra.bar, rb.nX + rb.nY + rb.stirrup + rb.bar)
            << what << " row " << i;
    }
    // Pointers to members let one loop read the same box from both forms.
    const TextBox FormState::*boxes[] = {&FormState::resultSteelMinimum,
                                         &FormState::resultSteelTheoretical,
                                         &FormState::resultSteelEffective,
                                         &FormState::resultSteelMinimumPerBar,
                                         &FormState::resultSteelTheoreticalPerBar,
                                         &FormState::resultSteelEffectivePerBar,
                                         &FormState::resultSteelWeight,
                                         &FormState::resultNominalCover,
                                         &FormState::resultEffectiveCover,
                                         &FormState::resultZone,
                                         &FormState::resultBetaX,
                                         &FormState::resultNeutralAxisDepth,
                                         &FormState::status,
                                         &FormState::barsAlongBase,
                                         &FormState::barsAlongHeight};
    for (auto box : boxes) EXPECT_EQ((a.f.*box).text, (b.f.*box).text) << what;
    EXPECT_EQ(a.f.presetStirrupDiameter, b.f.presetStirrupDiameter) << what;
    EXPECT_EQ(a.f.dPrime.text, b.f.dPrime.text) << what;
    EXPECT_EQ(a.ui.messages.size(), b.ui.messages.size()) << what;
    // Compared exactly, without a tolerance: the number of threads must not change even the last
    // digit.
    EXPECT_EQ(a.s.in.DPrime, b.s.in.DPrime) << what;
}
} // namespace

TEST(ParallelSearch, SameAsSequential) {
    for (const auto& in : kSections) {
        for (int check1 : {1, 0}) {
            // A new pair for each setting, because a search writes the arrangement it applies back
            // into its form.
            ColumnRun seq, par;
            for (ColumnRun* x : {&seq, &par}) {
                setInputs(*x, in);
                x->f.setAutomaticDPrime(check1);
            }
            const auto a = search(seq, {}, 1);
            const auto b = search(par, {}, 4);
            EXPECT_EQ(a.candidates, b.candidates);
            expectSameSearch(seq, par, in.base);
        }
    }
}

TEST(ParallelSearch, SameAsSequentialWithWeightsOfTheirOwn) {
    // The remainder by 11 makes many weights equal, so the order among ties is tested too. For
    // example 2 bars on the height, 3 on the base and stirrup 1 give 24 % 11 = 2, and 3, 4 and
    // stirrup 2 give 35 % 11 = 2. A bar sum divisible by 3, such as 2 + 4, is not admissible.
    const WeightOf weight = [](const Arrangement& a) -> std::optional<double> {
        if ((a.BarsOnHeight + int(a.BarsOnBase)) % 3 == 0) return std::nullopt;
        return double((a.BarsOnHeight * 7 + int(a.BarsOnBase) * 3 + a.stirrupIndex) % 11);
    };
    ColumnRun seq, par;
    for (ColumnRun* x : {&seq, &par}) x->f.base.text = x->f.height.text = "60";
    search(seq, storeWith(weight), 1);
    search(par, storeWith(weight), 3);
    expectSameSearch(seq, par, "own weights");
    // More candidates than this are admissible; the count stops at 40.
    EXPECT_EQ(seq.s.srch.SolutionCount, 40);
}

namespace {
// The delay is captured by value because the returned run outlives this call. After the wait the
// candidate is stored as admissible, lighter the more bars it has on the height.
CandidateRun slow(std::chrono::milliseconds each) {
    return [each](::RunContext& r) {
        std::this_thread::sleep_for(each);
        storeWith([](const Arrangement& a) { return 100.0 - a.BarsOnHeight; })(r);
    };
}
} // namespace

TEST(ParallelSearch, LongSearchReportsProgressFromTheCallingThread) {
    ColumnRun x;
    search(x, slow(std::chrono::milliseconds(25)), 2); // 96 candidates, 1.2 s
    ASSERT_FALSE(x.ui.progress.empty());
    // The set of threads that reported progress must hold just one id, that of the caller, even
    // though two threads run candidates.
    EXPECT_EQ(x.ui.progressThreads.size(), 1u);
    EXPECT_EQ(*x.ui.progressThreads.begin(), std::this_thread::get_id());
    EXPECT_EQ(x.ui.progress.back(), std::make_pair(96, 96));
    EXPECT_EQ(x.s.srch.SolutionCount, 40);
}

TEST(ParallelSearch, ShortSearchShowsNoProgress) {
    ColumnRun x;
    search(x, storeWith([](const Arrangement&) { return 1.0; }));
    EXPECT_TRUE(x.ui.progress.empty());
}

TEST(ParallelSearch, CancelChangesNothing) {
    for (int threads : {1, 2}) {
        ColumnRun x;
        // A first, quick search gives the cancelled one something to damage. Only 2 or 3 bars on
        // the height are admissible, which makes 2 x 3 x 4 = 24 solutions.
        search(x, storeWith([](const Arrangement& a) -> std::optional<double> {
                   if (a.BarsOnHeight > 3) return std::nullopt;
                   return 10.0 * a.BarsOnBase + a.stirrupIndex;
               }));
        // Moves to row 2, so that a reset to row 1 by the cancelled search would show.
        showNextAlternative(x.r);
        const FormState formBefore = x.f;
        const auto solutionsBefore = x.s.srch.Solutions;
        const int countBefore = x.s.srch.SolutionCount;
        x.f.base.text = "9"; // readInputs would correct it to 12
        // Taken after the edit, unlike formBefore, so it holds the form exactly as the cancelled
        // search receives it.
        const FormState typed = x.f;

        // Cancelling needs a progress report to answer. With 100 ms for each of the 32 candidates
        // the search lasts about 3.2 s on one thread and 1.6 s on two, long enough for one to
        // come.
        x.ui.cancelOnProgress = true;
        // 32 candidates once Base is corrected to 12 cm.
        const auto summary = search(x, slow(std::chrono::milliseconds(100)), threads);
        EXPECT_TRUE(summary.cancelled) << threads;
        EXPECT_EQ(x.ui.progressThreads.size(), 1u);
        // The correction to 12 must not reach the form when the search is cancelled.
        EXPECT_EQ(x.f.base.text, "9");
        EXPECT_EQ(x.f.barsAlongBase.text, typed.barsAlongBase.text);
        EXPECT_EQ(x.f.searchModeFlag.value, 0);
        EXPECT_EQ(x.f.currentSolution.text, formBefore.currentSolution.text);
        EXPECT_TRUE(x.f.nextSolutionVisible);
        EXPECT_EQ(x.f.alternatives.selected, 2);
        EXPECT_EQ(x.f.alternatives.rows[1].nX, formBefore.alternatives.rows[1].nX);
        EXPECT_EQ(x.f.status.text, formBefore.status.text);
        // The stored solutions are still those of the first search, so the engineer can go on
        // browsing them.
        EXPECT_EQ(x.s.srch.SolutionCount, countBefore);
        EXPECT_EQ(x.s.srch.Solutions.size(), solutionsBefore.size());
        EXPECT_EQ(x.s.srch.CurrentSolution, 2);
    }
}

// An error in a candidate run of the calling thread leaves the search once
// the other threads, still busy, have stopped, instead of ending the program.
TEST(ParallelSearch, ErrorOnTheCallingThreadStopsTheOthersFirst) {
    ColumnRun x;
    x.f.base.text = x.f.height.text = "100"; // 1368 candidates
    const auto caller = std::this_thread::get_id();
    // Captures by reference, which holds only because the search waits for its other threads
    // before the exception leaves it; otherwise they could still use these locals.
    const CandidateRun failing = [&](::RunContext& r) {
        // Only the caller fails, while the others are kept busy by the sleep below. Destroying a
        // std::thread that has not been joined would end the program, so they must be joined
        // first.
        if (std::this_thread::get_id() == caller) throw std::runtime_error("candidate");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        storeWith([](const Arrangement&) { return 1.0; })(r);
    };
    EXPECT_THROW(search(x, failing, 3), std::runtime_error);
}

namespace {
// Runs `body` on a thread of its own that may use only the first `cpus` CPUs
// the process may use, as under taskset; false when there are not so many.
bool onCpus(int cpus, const std::function<void()>& body) {
    cpu_set_t mask;
    if (sched_getaffinity(0, sizeof mask, &mask) != 0 || CPU_COUNT(&mask) < cpus) return false;
    cpu_set_t few;
    CPU_ZERO(&few);
    // The allowed CPUs need not be numbered from 0 or without gaps: from a mask of 2, 5 and 7,
    // asking for two keeps 2 and 5.
    for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < cpus; ++cpu)
        if (CPU_ISSET(cpu, &mask)) {
            CPU_SET(cpu, &few);
            ++kept;
        }
    bool pinned = false;
    // The mask is set on a new thread, so the test's own thread keeps all its CPUs. Threads
    // started by the body inherit the smaller mask.
    std::thread t([&] {
        pinned = sched_setaffinity(0, sizeof few, &few) == 0;
        if (pinned) body();
    });
    // The join must come before pinned is read, since the other thread writes it.
    t.join();
    return pinned;
}
} // namespace

TEST(UsableCpus, CountsTheCpusTheThreadMayRunOn) {
    for (int cpus : {1, 2, 3}) {
        int counted = 0;
        // A machine with too few CPUs skips the case instead of failing it.
        if (!onCpus(cpus, [&] { counted = usableCpuCount(); })) continue;
        EXPECT_EQ(counted, cpus);
    }
}

// Left to choose, the search runs a small enumeration on the calling thread
// alone and a large one on no more threads than the CPUs it may use.
TEST(ParallelSearch, ThreadsFromTheCpusTheProcessMayUse) {
    struct Case {
        const char *base, *height;
        int cpus;
    } cases[] = {
        {"20", "20", 2},   {"20", "20", 4},                      // 24 candidates
        {"20", "50", 1},   {"20", "50", 2},   {"20", "50", 4},   // the initial inputs, 96
        {"250", "250", 1}, {"250", "250", 2}, {"250", "250", 3}, // 9408
    };
    for (const auto& c : cases) {
        std::mutex m;
        std::set<std::thread::id> ran;
        const CandidateRun recordThread = [&](::RunContext& r) {
            {
                // Candidate runs may come from several threads at once, and std::set does not
                // allow concurrent inserts. The inner block releases the lock before the candidate
                // is stored, so the threads are not held up there.
                std::lock_guard<std::mutex> lk(m);
                ran.insert(std::this_thread::get_id());
            }
            storeWith([](const Arrangement& a) { return 100.0 - a.BarsOnHeight; })(r);
        };
        std::thread::id caller;
        long long candidates = 0;
        const bool pinned = onCpus(c.cpus, [&] {
            ColumnRun x;
            x.f.base.text = c.base;
            x.f.height.text = c.height;
            // Read inside the body because the search is called from the pinned thread, not from
            // the one running the test.
            caller = std::this_thread::get_id();
            candidates = search(x, recordThread).candidates;
        });
        if (!pinned) continue;
        // Below the threshold, or with one CPU, the caller must have run every candidate.
        // Otherwise only an upper limit is checked, as the set holds just the threads that ran at
        // least one candidate.
        if (candidates < kSingleThreadBelow || c.cpus == 1)
            EXPECT_EQ(ran, std::set<std::thread::id>{caller}) << c.base << " on " << c.cpus;
        else
            EXPECT_LE(ran.size(), size_t(c.cpus)) << c.base << " on " << c.cpus << " CPUs";
    }
}
