#include "search/Preflight.h"

#include "detailing/Cover.h"
#include "detailing/Detailing.h"
#include "state/Flags.h"

namespace {
// Passes everything on to the engineer and keeps the answer to the cover
// question.
class AnswerKeeper : public Dialogs {
  public:
    explicit AnswerKeeper(Dialogs& ui) : ui_(ui) {}
    void showMessage(const std::string& t, const std::string& i) override { ui_.showMessage(t, i); }
    CoverAnswer askCover(const CoverQuestion& q) override {
        answer = ui_.askCover(q);
        return answer;
    }
    int askStirrup(const StirrupQuestion& q) override { return ui_.askStirrup(q); }
    void beep() override { ui_.beep(); }
    CoverAnswer answer = CoverAnswer::Ignore;

  private:
    Dialogs& ui_;
};
} // namespace

bool IsWallColumn(Run& r) {
    DesignState s = r.s;
    FormState f = r.form;
    s.run.ErrorFlag = flag::no;
    Run scratch{s, f, r.ui, r.text, r.num};
    CeoficienteAdic25(scratch);
    return s.run.ErrorFlag == flag::wall;
}

CoverAnswer AskAggregateOnce(Run& r) {
    DesignState s = r.s;
    FormState f = r.form;
    AnswerKeeper keeper(r.ui);
    Run scratch{s, f, keeper, r.text, r.num};
    CobNominal40(scratch);
    return keeper.answer;
}
