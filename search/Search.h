#pragma once
#include "state/Run.h"

// "Calcula &melhor solução": every admissible arrangement of bar counts and
// stirrup, the lightest applied to the window.
void Command8_Click(Run& r);

// Sorts the admissible arrangements by weight into SortedSolutions; equal
// weights keep the order in which they were found.
void EscolheValores43(Run& r);

// Keeps the 40 lightest and writes them into the table of "Soluções".
void ValoresnoForm1144(Run& r);

// "Soluções": applies the selected row to the main window, steps the
// selection forward and back.
void Escolhe(Run& r);
void BotaoMais(Run& r);
void BotaoMenos(Run& r);

// Browsing of the alternatives table from the frame "Opções".
void Command9_Click(Run& r);  // "+"
void Command10_Click(Run& r); // "-"
void Command11_Click(Run& r); // "&Outras soluções"

// The recalculation after a row was applied: a normal run that keeps the
// table and the browsing controls.
void BrowseRecalc(Run& r);
