#pragma once
#include "state/Run.h"

// "Calcula &melhor solução": every admissible arrangement of bar counts and
// stirrup, the lightest applied to the window.
void Command8_Click(Run& r);

// Browsing of the alternatives table from the frame "Opções".
void Command9_Click(Run& r);  // "+"
void Command10_Click(Run& r); // "-"
void Command11_Click(Run& r); // "&Outras soluções"
