#pragma once
#include "run/CalculationRun.h"
#include "search/Search.h"
#include "search/SearchRun.h"
#include "state/Flags.h"

#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

// Records everything the search shows and answers from a script.
struct SearchDialogs : Dialogs {
    struct Message {
        std::string text, item;
    };
    std::vector<Message> messages;
    std::vector<CoverQuestion> covers;
    std::vector<bool> coverInSearchMode; // Check3 of `watch` when asked
    const FormState* watch = nullptr;
    CoverAnswer coverAnswer = CoverAnswer::Fix;
    int stirrupQuestions = 0;

    // "Soluções": what the engineer does with the table; returns true for
    // "&Ok", false for the close box.
    std::function<bool(AlternativesTable&)> choose;
    int chooseCalls = 0;

    std::vector<std::pair<int, int>> progress;
    std::set<std::thread::id> progressThreads;
    bool cancelOnProgress = false;

    void showMessage(const std::string& t, const std::string& i) override {
        messages.push_back({t, i});
    }
    CoverAnswer askCover(const CoverQuestion& q) override {
        covers.push_back(q);
        coverInSearchMode.push_back(watch && watch->searchMode());
        return coverAnswer;
    }
    int askStirrup(const StirrupQuestion&) override {
        ++stirrupQuestions;
        return -1;
    }
    void beep() override {}
    std::vector<std::string> notices;
    void showNotice(const std::string& t) override { notices.push_back(t); }
    bool chooseSolution(AlternativesTable& t) override {
        ++chooseCalls;
        return choose ? choose(t) : false;
    }
    bool searchProgress(int done, int total) override {
        progress.emplace_back(done, total);
        progressThreads.insert(std::this_thread::get_id());
        return !cancelOnProgress;
    }
};

struct SearchFixture {
    DesignState s;
    FormState f;
    SearchDialogs d;
    FixedTextMeasure m;
    RunContext r{s, f, d, m, kComma};
    SearchFixture() { d.watch = &f; }

    SearchSummary search(CandidateRun evaluate = {}, int threads = 0) {
        SearchOptions o;
        o.threads = threads;
        o.evaluate = std::move(evaluate);
        return searchBestArrangement(r, o);
    }
};

inline const std::string kNoArrangement =
    "Nenhum arranjo de armaduras pode ser usado para os esforços plicados";

// A stand-in for the calculation run of a candidate: stores the arrangement
// with the weight the function gives it, or rejects it when it gives none.
using WeightOf = std::function<std::optional<double>(const Arrangement&)>;

inline Arrangement arrangementOf(const RunContext& r) {
    return {r.s.in.BarsOnHeight, r.s.in.BarsOnBase, int(r.s.srch.SearchStirrupIndex)};
}

inline CandidateRun storeWith(WeightOf weight, double barDiameter_cm = 1.25) {
    return [weight, barDiameter_cm](RunContext& r) {
        const auto w = weight(arrangementOf(r));
        if (!w) return;
        r.s.det.SteelWeight = *w;
        r.s.det.BarDiameter = barDiameter_cm;
        storeSolution(r);
    };
}

inline bool sameSolution(const Solution& a, const Solution& b) {
    return a.Weight == b.Weight && a.BarsOnBase == b.BarsOnBase &&
           a.BarsOnHeight == b.BarsOnHeight && a.StirrupCatalogIndex == b.StirrupCatalogIndex &&
           a.BarDiameter == b.BarDiameter;
}
