#include "search/Candidates.h"

#include "search/SilentDialogs.h"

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
    explicit Worker(CoverAnswer aggregate) : ui(aggregate) {}
    DesignState s;
    FormState f;
    SilentDialogs ui;
    FixedTextMeasure text; // candidates draw nothing
    std::vector<Found> found;
    long long lastIndex = -1;
};

void evaluate(Worker& w, const DesignState& s0, const FormState& f0, NumberStyle num,
              const CandidateGrid& grid, long long index, const CandidateRun& run) {
    w.s = s0;
    w.f = f0;
    const Arrangement a = grid.at(index);
    w.s.in.BarsOnHeight = a.BarsOnHeight;
    w.s.in.BarsOnBase = a.BarsOnBase;
    w.s.srch.SearchStirrupIndex = a.stirrupIndex;
    w.s.det.StirrupDiameter = w.s.det.CatalogDiameter[a.stirrupIndex];
    w.s.det.StirrupMass = w.s.det.CatalogMass[a.stirrupIndex];
    w.s.srch.Solutions.clear();
    w.s.srch.SolutionCount = 0;
    RunContext r{w.s, w.f, w.ui, w.text, num};
    run(r);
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
    std::vector<std::unique_ptr<Worker>> workers;
    for (int t = 0; t < threads; ++t)
        workers.push_back(std::make_unique<Worker>(settings.aggregateAnswer));

    if (threads == 1) {
        Worker& w = *workers.front();
        for (long long i = 0; i < total; ++i) {
            evaluate(w, s0, f0, num, grid, i, settings.evaluate);
            if (!clock.tick(i + 1)) {
                e.cancelled = true;
                return e;
            }
        }
    } else {
        std::atomic<long long> next{0}, done{0};
        std::atomic<bool> stop{false};
        std::mutex m;
        std::condition_variable cv;
        int running = threads;
        std::vector<std::thread> pool;
        for (auto& wp : workers)
            pool.emplace_back([&, w = wp.get()] {
                for (;;) {
                    if (stop.load(std::memory_order_relaxed)) break;
                    const long long i = next.fetch_add(1);
                    if (i >= total) break;
                    evaluate(*w, s0, f0, num, grid, i, settings.evaluate);
                    done.fetch_add(1, std::memory_order_relaxed);
                }
                std::lock_guard<std::mutex> lk(m);
                --running;
                cv.notify_one();
            });
        {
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
        for (auto& t : pool) t.join();
        if (stop) {
            e.cancelled = true;
            return e;
        }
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
