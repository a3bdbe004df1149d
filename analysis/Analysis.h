#pragma once
// Section analysis by the solicitation-zones method: steel values and bar
// layers, zone constants and boundary moments, the zone of (nu, mu) and the
// steel ratio.
#include "state/Run.h"

void Aço04(Run& r);
void SArran1R03(Run& r);
void SNiCrit06(Run& r);
void SConstZ10(Run& r);
void SMiACEC13(Run& r);
void SMiZero14(Run& r);
void Szona15(Run& r);
void SRO16(Run& r);
