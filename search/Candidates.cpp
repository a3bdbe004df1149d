#include "search/Candidates.h"

#include "model/Dialogs.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {
using Clock = std::chrono::steady_clock;
// A search this short is over before a progress dialog could be read.
constexpr auto kQuietTime = std::chrono::milliseconds(500);
constexpr auto kProgressEvery = std::chrono::milliseconds(100);

// The layer arrays of the analysis hold at most this many bars on a face.
constexpr int kStirrupCatalogue = 4; // 5, 6.3, 8 and 10 mm

struct Found {
    long long index;
    Solution solution;
};

// A worker's own copy of the state and what a run needs beside it.
struct Worker {
    Worker(const DesignState& s0, const FormState& f0, CoverAnswer aggregate)
        : s(s0), f(f0), ui(aggregate) {}
    DesignState s;
    FormState f;
    SilentDialogs ui;
    FixedTextMeasure text; // candidates draw nothing
    std::vector<Found> found;
    long long lastIndex = -1;
};

void evaluate(Worker& w, const DesignState& s0, const FormState& f0, NumberStyle num,
              const CandidateGrid& grid, long long index, long long total,
              const CandidateRun& run) {
    const Arrangement a = grid.at(index);
    const auto ready = [&] {
        if (index == total - 1) {
            // The state the last candidate leaves is the one the search goes
            // on from: a whole copy, so that no field of it depends on which
            // candidates this worker ran before.
            w.s = s0;
            w.f = f0;
            setCandidate(w.s, a);
        } else {
            resetForCandidate(w.s, s0, a);
        }
    };
    ready();
    RunContext r{w.s, w.f, w.ui, w.text, num};
    run(r);
    if (w.s.srch.RetryWithRequiredArea) {
        // The bars of the zone method's areas do not hold every design
        // point: the candidate again, its steel sized for them in every pass.
        ready();
        w.s.srch.RequiredAreaEachPass = true;
        run(r);
    }
    if (!w.s.srch.Solutions.empty()) w.found.push_back({index, w.s.srch.Solutions.back()});
    w.lastIndex = index;
}

// Reports progress once the search has taken long enough to be noticed;
// false when the engineer asked to stop.
class ProgressClock {
  public:
    ProgressClock(Dialogs& ui, long long total) : ui_(ui), total_(total) {}
    bool tick(long long done) {
        const auto now = Clock::now();
        if (now - start_ < kQuietTime || now - last_ < kProgressEvery) return true;
        last_ = now;
        reported_ = true;
        return ui_.searchProgress(int(std::min<long long>(done, INT32_MAX)),
                                  int(std::min<long long>(total_, INT32_MAX)));
    }
    // A last report with everything done lets a shown progress dialog close.
    void finish() {
        if (reported_)
            (void)ui_.searchProgress(int(std::min<long long>(total_, INT32_MAX)),
                                     int(std::min<long long>(total_, INT32_MAX)));
    }

  private:
    Dialogs& ui_;
    long long total_;
    Clock::time_point start_ = Clock::now();
    Clock::time_point last_{};
    bool reported_ = false;
};
} // namespace

CandidateGrid CandidateGrid::of(const DesignState& s) {
    CandidateGrid g;
    g.maxOnHeight = int(std::clamp(s.in.MaxBarsOnHeight, 0.0, double(kMaxBarsPerFace)));
    g.maxOnBase = std::clamp<int>(s.in.MaxBarsOnBase, 0, kMaxBarsPerFace);
    g.maxStirrup = int(std::clamp<double>(s.det.MaxStirrupIndex, 0.0, kStirrupCatalogue));
    return g;
}

long long CandidateGrid::count() const {
    if (maxOnHeight < 2 || maxOnBase < 2 || maxStirrup < 1) return 0;
    return (long long)(maxOnHeight - 1) * (maxOnBase - 1) * maxStirrup;
}

Arrangement CandidateGrid::at(long long index) const {
    const long long perHeight = (long long)(maxOnBase - 1) * maxStirrup;
    Arrangement a;
    a.BarsOnHeight = int16_t(2 + index / perHeight);
    const long long rest = index % perHeight;
    a.BarsOnBase = double(2 + rest / maxStirrup);
    a.stirrupIndex = int(1 + rest % maxStirrup);
    return a;
}

void setCandidate(DesignState& s, const Arrangement& a) {
    s.in.BarsOnHeight = a.BarsOnHeight;
    s.in.BarsOnBase = a.BarsOnBase;
    s.srch.SearchStirrupIndex = a.stirrupIndex;
    s.det.StirrupDiameter = s.det.CatalogDiameter[a.stirrupIndex];
    s.det.StirrupMass = s.det.CatalogMass[a.stirrupIndex];
    s.srch.Solutions.clear();
    s.srch.SolutionCount = 0;
    s.srch.RequiredAreaEachPass = false;
    s.srch.RetryWithRequiredArea = false;
    s.srch.PassAreas.clear();
}

void resetForCandidate(DesignState& s, const DesignState& s0, const Arrangement& a) {
    // Every member is named: one added later does not compile here until it
    // is settled whether a run reads it.
    [[maybe_unused]] auto& [in, der, lay, an, anOutcome, res, run, det, drw, srch, secondOrder,
                            check, verdict, inputFileName, dPrimeEstimate] = s;
    [[maybe_unused]] auto& [totalBars, barCount, depth, depthRatio] = lay;
    [[maybe_unused]] auto& [stirrupIndex, solutions, sortedSolutions, solutionCount,
                            currentSolution, browseRecalc, requiredAreaEachPass,
                            retryWithRequiredArea, passAreas] = srch;
    in = s0.in;
    der = s0.der;
    totalBars = s0.lay.TotalBars;
    an = s0.an;
    anOutcome = s0.anOutcome;
    res = s0.res;
    run = s0.run;
    det = s0.det;
    currentSolution = s0.srch.CurrentSolution;
    browseRecalc = s0.srch.BrowseRecalc;
    // The capacity check runs after a normal run only. The second-order
    // result and the verdict a candidate run settles itself at its start,
    // from its inputs (the rules' verdicts by every pass before anything reads
    // them); the flags and passes of the required area are
    // settled by setCandidate.
    inputFileName = s0.InputFileName;
    dPrimeEstimate = s0.DPrimeEstimate;
    setCandidate(s, a);
}

Enumeration enumerateCandidates(const DesignState& s0, const FormState& f0, NumberStyle num,
                                const CandidateGrid& grid, const EnumerationSettings& settings,
                                Dialogs& progress) {
    Enumeration e;
    e.candidates = grid.count();
    const long long total = e.candidates;
    if (total == 0) {
        e.last = s0;
        return e;
    }
    ProgressClock clock(progress, total);
    const int threads = int(std::clamp<long long>(settings.threads, 1, total));
    // The calling thread runs candidates too, as worker 0, and reports the
    // progress between them; the other workers have threads of their own.
    std::vector<std::unique_ptr<Worker>> workers(static_cast<size_t>(threads));
    auto newWorker = [&] { return std::make_unique<Worker>(s0, f0, settings.aggregateAnswer); };
    std::atomic<long long> next{0}, done{0};
    std::atomic<bool> stop{false};
    auto runCandidates = [&](Worker& w, auto&& afterEach) {
        while (!stop.load(std::memory_order_relaxed)) {
            const long long i = next.fetch_add(1, std::memory_order_relaxed);
            if (i >= total) break;
            evaluate(w, s0, f0, num, grid, i, total, settings.evaluate);
            afterEach(done.fetch_add(1, std::memory_order_relaxed) + 1);
        }
    };

    std::mutex m;
    std::condition_variable cv;
    int running = threads - 1;
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < workers.size(); ++t)
        helpers.emplace_back([&, &wp = workers[t]] {
            wp = newWorker(); // each thread copies the snapshot for itself
            runCandidates(*wp, [](long long) {});
            std::lock_guard<std::mutex> lk(m);
            --running;
            cv.notify_one();
        });
    try {
        workers.front() = newWorker();
        runCandidates(*workers.front(), [&](long long finished) {
            if (!clock.tick(finished)) stop = true;
        });
    } catch (...) {
        // The other threads stop before the error leaves the search.
        stop = true;
        for (auto& t : helpers) t.join();
        throw;
    }
    {
        // The other threads' last candidates.
        std::unique_lock<std::mutex> lk(m);
        while (running > 0) {
            cv.wait_for(lk, kProgressEvery / 2);
            if (running == 0 || stop) continue;
            lk.unlock();
            const bool goOn = clock.tick(done.load());
            lk.lock();
            if (!goOn) stop = true;
        }
    }
    for (auto& t : helpers) t.join();
    if (stop) {
        e.cancelled = true;
        return e;
    }
    clock.finish();

    std::vector<Found> all;
    for (auto& w : workers) {
        all.insert(all.end(), w->found.begin(), w->found.end());
        if (w->lastIndex == total - 1) e.last = std::move(w->s);
    }
    std::sort(all.begin(), all.end(),
              [](const Found& a, const Found& b) { return a.index < b.index; });
    e.stored.reserve(all.size());
    for (const auto& f : all) e.stored.push_back(f.solution);
    return e;
}
