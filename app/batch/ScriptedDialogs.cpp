/*
 * Answers the run's dialogs from preset fields instead of a user, logging each question with the
 * answer given. Search progress goes to a stream, not to the log.
 */
#include "app/batch/ScriptedDialogs.h"

#include <cstdio>

void ScriptedDialogs::showMessage(const std::string& text, const std::string& item) {
    log.push_back({"Mensagem de erro", text, item, {}, {}, {}});
}

CoverAnswer ScriptedDialogs::askCover(const CoverQuestion& q) {
    log.push_back({"Cobrimento",
                   q.message,
                   q.item,
                   {q.fixCaption, "&2 - Ignorar"},
                   {},
                   coverAnswer == CoverAnswer::Fix ? q.fixCaption : "&2 - Ignorar"});
    return coverAnswer;
}

int ScriptedDialogs::askStirrup(const StirrupQuestion& q) {
    RecordedDialog d{"Escolha dos estribos", q.label1, q.label2, {}, {}, {}};
    for (int i = 0; i < 5; ++i) {
        d.captions.push_back(q.captions[i]);
        d.enabled.push_back(q.enabled[i]);
    }
    int answer = stirrupOption;
    // A preset option that the question has disabled becomes -1: with option 2 disabled, the log
    // shows "OK" and the caller gets -1.
    if (answer >= 0 && answer < 5 && !q.enabled[answer]) answer = -1;
    // "OK" with no option selected: the least steel is taken.
    d.answer = answer < 0 ? "OK" : q.captions[answer];
    log.push_back(d);
    return answer;
}

bool ScriptedDialogs::searchProgress(int done, int total) {
    constexpr long long kEvery = 10000;
    // Integer division rounds down to a multiple of 10 000: 25 300 done gives 20 000. Comparing
    // with the last mark printed keeps each mark to one line, even when calls skip the exact
    // multiple.
    const long long mark = done / kEvery * kEvery;
    if (reportProgress && mark > reportedUpTo_) {
        reportedUpTo_ = mark;
        std::fprintf(progressOut, "zureva-batch: %lld de %d arranjos avaliados\n", mark, total);
        std::fflush(progressOut);
    }
    return true;
}

bool ScriptedDialogs::askUseRequiredMoment(const std::string& text) {
    log.push_back({"Efeitos de 2ª ordem", text, "", {"Usar este Md", "Manter"}, {}, "Manter"});
    return false;
}
