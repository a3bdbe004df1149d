#pragma once
// The one scripted set of dialogs of the tests and the benchmarks: every
// message and question is recorded in order, questions are answered from
// queues (cover: the default answer, stirrup dialog: "OK" with nothing
// selected, once the queues are empty), "Soluções" by a function, progress
// recorded and cancelled on request. Nothing blocks.
#include "model/Dialogs.h"
#include "model/FormState.h"

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct TestDialogs : Dialogs {
    struct Call {
        std::string dialog; // "Mensagem de erro", "Cobrimento", "Escolha dos estribos"
        std::string text, item;
        CoverQuestion cover;
        StirrupQuestion stirrup;
    };
    struct Message {
        std::string text, item;
    };

    std::vector<Call> calls;       // every dialog, in order
    std::vector<Message> messages; // "Mensagem de erro" only
    std::vector<CoverQuestion> covers;
    std::vector<bool> coverInSearchMode; // `watch` in search mode when asked
    const FormState* watch = nullptr;
    std::deque<CoverAnswer> coverAnswers;
    CoverAnswer coverAnswer = CoverAnswer::Fix; // once the queue is empty
    std::deque<int> stirrupAnswers;
    int stirrupQuestions = 0;
    int beeps = 0;

    // "Soluções": what the engineer does with the table; true for "&Ok",
    // false for the close box.
    std::function<bool(AlternativesTable&)> choose;
    int chooseCalls = 0;

    std::vector<std::pair<int, int>> progress;
    std::set<std::thread::id> progressThreads;
    bool cancelOnProgress = false;

    void showMessage(const std::string& t, const std::string& i) override {
        calls.push_back({"Mensagem de erro", t, i, {}, {}});
        messages.push_back({t, i});
    }
    CoverAnswer askCover(const CoverQuestion& q) override {
        calls.push_back({"Cobrimento", q.message, q.item, q, {}});
        covers.push_back(q);
        coverInSearchMode.push_back(watch && watch->searchMode());
        if (coverAnswers.empty()) return coverAnswer;
        const CoverAnswer a = coverAnswers.front();
        coverAnswers.pop_front();
        return a;
    }
    int askStirrup(const StirrupQuestion& q) override {
        calls.push_back({"Escolha dos estribos", q.label1, q.label2, {}, q});
        ++stirrupQuestions;
        if (stirrupAnswers.empty()) return -1;
        const int a = stirrupAnswers.front();
        stirrupAnswers.pop_front();
        return a;
    }
    void beep() override { ++beeps; }
    bool chooseSolution(AlternativesTable& t) override {
        ++chooseCalls;
        return choose ? choose(t) : false;
    }
    bool searchProgress(int done, int total) override {
        progress.emplace_back(done, total);
        progressThreads.insert(std::this_thread::get_id());
        return !cancelOnProgress;
    }

    // "Efeitos de 2ª ordem": every question asked, with `watch` in search mode or not,
    // answered with useRequired.
    std::vector<std::string> requiredMomentQuestions;
    std::vector<bool> requiredMomentInSearchMode;
    bool useRequired = false;
    bool askUseRequiredMoment(const std::string& text) override {
        requiredMomentQuestions.push_back(text);
        requiredMomentInSearchMode.push_back(watch && watch->searchMode());
        return useRequired;
    }

    // The run's notices ("Aviso"), apart from the messages of the rules, and
    // the ressalvas it records without a dialog.
    std::vector<std::string> notices;
    void showNotice(const std::string& t) override { notices.push_back(t); }
    std::vector<std::string> notes;
    void recordNote(const std::string& t, const std::string&) override { notes.push_back(t); }

    int count(const std::string& dialog) const {
        int n = 0;
        for (const auto& c : calls) n += c.dialog == dialog;
        return n;
    }
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> m;
        for (const auto& x : messages) m.push_back(x.text);
        return m;
    }
};
