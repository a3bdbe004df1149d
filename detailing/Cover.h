#pragma once
// Concrete cover by items 7.4.7 (nominal cover of the class plus the execution
// tolerance), 7.4.7.5 (cover of the bars not below their diameter) and 7.4.7.6
// (coarse aggregate not above 1.2 times the nominal cover), the fixes offered
// by "Cobrimento" (Form4), and the stirrup outline that follows from the cover.
#include "detailing/Reporting.h"
#include "state/Run.h"

// Up to a multiple of 0.5 cm: 2.0 -> 2.0, 2.3 -> 2.5, 2.51 -> 3.0.
double upToHalf(double x);

void CobNominal40(Run& r);

// The checks of one call. autoFix applies the fixes without asking (d'
// automatic, or the search); nominalSettled skips the nominal cover, already
// decided in this pass, when the checks run again for a thicker bar.
void coverChecks(Run& r, bool autoFix, bool nominalSettled, Reporting how);
void Cobrimento27(Run& r);
// Normal mode, for the bar the minimum steel chose again.
void coverForNewBar(Run& r);

void Ganchos41(Run& r);

// Fixes; the first two move d' and ask for one more pass.
void CalcdLinha(Run& r);
void CalcdLinhaFi(Run& r);
void CalccNAgr(Run& r);

// d' into the d' box with five decimals and a point, so that reading the box
// gives the same number in any locale.
void writeDPrime(Run& r);

namespace form4 {
// Asks the question; "fix" runs the fix named by the item, "ignore" leaves the
// rule broken.
void ask(Run& r, const std::string& message, const std::string& item,
         const std::string& fixCaption);
// "&1 - ...": the fix that belongs to the item shown.
void Command2_Click(Run& r, const std::string& label3);
// "&2 - Ignorar".
void Command1_Click(Run& r);
} // namespace form4
