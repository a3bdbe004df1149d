// Placeholder until the drawing lands.
#include "drawing/Drawing.h"
void Desenha35(Run&) {}
void DesenhaSup36(Run&) {}
