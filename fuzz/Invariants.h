#pragma once
// What must hold after any input file, whatever its bytes: a broken one
// aborts the fuzz target with the reason on stderr.
#include "files/InputFile.h"
#include "fuzz/FuzzDialogs.h"
#include "run/RunContext.h"
#include "search/ArrangementSearch.h"

#include <string>

// True when the text holds "inf", "infinity" or "nan" as a word.
bool showsNonFinite(const std::string& text);

// A file the loader refused leaves every control as it was, and says why.
void checkRejectedLoad(const FormState& before, const FormState& after, const std::string& why);

// Saving the loaded controls and loading that file gives the same controls.
void checkReloadKeepsControls(const FormState& loaded, const FileResult& result,
                              const FormState& reloaded);

// After a calculation run or a search: the status is "Ok" or "erro", no
// shown number is infinite or not a number (input boxes count when the run
// rewrote them), and "Ok" means finite results and every rule of the
// standard met.
void checkRun(const RunContext& r, const FormState& loaded, const FuzzDialogs& ui);

// After a search: as many calculation runs as announced (or none, for inputs
// it refused), the admissible arrangements sorted by weight, the table as
// the sorted list shows it, the lightest one applied to the window and, when
// the cover questions are answered with their fix, passing every rule there.
void checkSearch(const RunContext& r, const SearchSummary& summary, long long announced,
                 CoverAnswer cover);
