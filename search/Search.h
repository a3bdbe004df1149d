#pragma once
#include "state/Run.h"

// "Calcula &melhor solução": every admissible arrangement of bar counts and
// stirrup, the lightest applied to the window.
void Command8_Click(Run& r);
