#pragma once
#include "state/Run.h"

// The detailing sketch of the section and of the stirrup with its captions.
void Desenha35(Run& r);
// The supplementary ties in both figures with their captions.
void DesenhaSup36(Run& r);
