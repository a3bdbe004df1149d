#pragma once
#include "search/SearchRun.h"
#include "state/RunContext.h"

// Sorts the admissible arrangements by weight into SortedSolutions; equal
// weights keep the order in which they were found.
void sortSolutionsByWeight(RunContext& r);

// Keeps the 40 lightest and writes them into the table of "Soluções".
void fillAlternativesTable(RunContext& r);

// "Soluções": applies the selected row to the main window, steps the
// selection forward and back.
void applySelectedAlternative(RunContext& r);
void selectNextAlternative(RunContext& r);
void selectPreviousAlternative(RunContext& r);

// Browsing of the alternatives table from the frame "Opções".
void showNextAlternative(RunContext& r);     // "+"
void showPreviousAlternative(RunContext& r); // "-"
void chooseAmongAlternatives(RunContext& r); // "&Outras soluções"

// The recalculation after a row was applied: a normal run that keeps the
// table and the browsing controls.
void recalculateBrowsed(RunContext& r);
