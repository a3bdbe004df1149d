// Placeholder until the analysis lands.
#include "analysis/Analysis.h"
void Aço04(Run&) {}
void SArran1R03(Run& r) {
    // The four corner bars belong to two faces each, so 3 and 4 give 10.
    r.s.lay.TotalBars = int16_t(2 * (r.s.in.BarsOnBase + r.s.in.BarsOnHeight) - 4);
}
void SNiCrit06(Run&) {}
void SConstZ10(Run&) {}
void SMiACEC13(Run&) {}
void SMiZero14(Run&) {}
void Szona15(Run&) {}
void SRO16(Run&) {}
