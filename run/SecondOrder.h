#pragma once
// The minimum-moment and local second-order advisory of the calculation run
// ("Efeitos de 2ª ordem"): the moments the standard asks for, which the run
// designs the steel for, and the offer of the bending plane's as the Md.
#include "run/RunContext.h"
#include "slenderness/Slenderness.h"

#include <string>
#include <vector>

// The check's input from the inputs as the run used them: γn applied to Nd,
// Md and the end moments, le the column length when its box is empty, le in
// the direction of the base le when its box is empty.
SlendernessInput slendernessInputOf(const DesignState& s);

// Once per run, before its first pass designs the section, with "Verificar
// efeitos de 2ª ordem" ticked: the check into s.secondOrder.result, whose
// required moments become design points. Where the approximate methods do
// not apply (λ > 90 in either direction) or the column is not allowed (λ >
// 200), the notice is the run's message and the run ends "erro" (a candidate
// of the search is rejected).
void checkSecondOrder(RunContext& r);

// After a normal run that got through the section analysis, with the check
// on: when the required moment passes the moment the section was designed
// for (γn·|Md|, or M1d,min where it governs) by more than 0,5 %, the question
// "Usar este Md" with the moment in the unit of the Md box. The steel already
// holds that moment, whatever the answer. Nothing in search mode.
void adviseSecondOrder(RunContext& r);

// "Usar este Md" after the run offered a moment: M1d,A first takes the Md box
// when it is empty, so the first-order moment stays the one typed and a
// second use adds nothing; then the Md box takes the offered moment (the run
// multiplies it by γn again). False, and nothing changed, when no moment was
// offered. The caller runs "&Calcula".
bool useRequiredMoment(const DesignState& s, FormState& f);

// The offered moment as the Md box gets it: "." decimal, rounded away from
// zero in its sixth significant digit, so it is never below the moment
// required and reads short.
std::string offeredMomentText(double value);

// One line of the results of "Efeitos de 2ª ordem".
struct SecondOrderLine {
    std::string quantity; // "λ", "Md,tot (curvatura aproximada)"
    std::string value;    // with its unit and the decimal separator shown; "—" where none applies
    std::string item;     // of NBR 6118:2003 ("15.8.2"), or empty
};

struct SecondOrderDisplay {
    std::string heading;                // what the values are, or why there are none
    std::vector<SecondOrderLine> lines; // empty when nothing was checked
    std::vector<std::string> notices;   // the check's sentences, each with its item
};

// The results of the last normal run as the dialog shows them: every value
// of the check with its unit (moments in the unit of the Md box, γn applied
// as in the analysis), the locale's separator and its item.
SecondOrderDisplay secondOrderDisplay(const DesignState& s, const FormState& f, NumberStyle num);
