#pragma once
#include "model/Vocabulary.h"
// "Estimativa de d'": d' = cover + stirrup + half the bar, typed in mm and
// handed to the d' box of the main window in cm.
#include "model/DesignState.h"
#include "model/FormState.h"
#include "model/Numbers.h"

#include <string>

// The controls of the dialog. The diameter lists write their decimals with a
// comma, unlike the same diameters elsewhere.
struct DPrimeForm {
    std::string stirrup = "5 mm";
    std::string bar = "10 mm (3/8'')"; // longitudinal bar
    std::string cover = "20";          // mm
    std::string estimate;              // mm
};

// Diameter in mm of a list text; a text outside the list gives 0.
double dPrimeStirrupMm(const std::string& label);
double dPrimeBarMm(const std::string& label);

// DPrimeEstimate (mm) from the three boxes, shown in the estimate box in the
// general form.
void estimateDPrime(DesignState& s, DPrimeForm& f, NumberStyle num);

// DPrimeEstimate to cm, written into the main window's d' box with "." so that
// the input reader reads it back.
void acceptDPrimeEstimate(DesignState& s, FormState& main);

// The d' box text of a value in cm: integer part, ".", and the first six
// decimals (half a unit of the tenth decimal absorbs the binary error); a
// zero fraction is the single digit 0.
std::string dPrimeText(double cm);
