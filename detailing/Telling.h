#pragma once
// What the rules of the detailing say while they are applied, and to whom. A
// calculation tells the engineer each broken rule at once ("Mensagem de
// erro"; the run then ends in "erro") and asks its questions; a search
// candidate is told nothing: no text is made, and a broken rule only marks
// the candidate, which is dropped.
#include "model/Dialogs.h"
#include "model/Numbers.h"

#include <string>

class RuleMessages {
  public:
    virtual ~RuleMessages() = default;
    // A rule the arrangement breaks, with the item line of the standard.
    virtual void broken(const std::string& text, const std::string& item) = 0;
    // A notice that breaks no rule.
    virtual void notice(const std::string& text, const std::string& item) = 0;
};

// The two questions of the detailing, "Cobrimento" and "Escolha dos
// estribos", and the d' a cover fix moved, which the engineer sees move as
// the fix is applied.
class DetailingQuestions {
  public:
    virtual ~DetailingQuestions() = default;
    virtual CoverAnswer askCover(const CoverQuestion& q) = 0;
    // The option selected, 0..4, or -1 for "OK" with none.
    virtual int askStirrup(const StirrupQuestion& q) = 0;
    virtual void dPrimeMoved(double dPrime_cm) = 0;
};

// The messages of one pass and what they found.
struct Telling {
    RuleMessages* messages = nullptr; // none: a search candidate
    NumberStyle num = kPoint;         // of the numbers in the texts
    bool broken = false;              // a rule of the pass was broken

    // The text is made only when it is told: the search tries thousands of
    // candidates.
    template <class MakeText> void brokenRule(const std::string& item, MakeText&& text) {
        broken = true;
        if (messages) messages->broken(text(), item);
    }
    void notice(const std::string& text, const std::string& item) {
        if (messages) messages->notice(text, item);
    }
    // Plain number text of a message.
    std::string number(double v) const { return formatGeneral(v, num); }
};
