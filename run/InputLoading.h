#pragma once
// Input files as the window and the batch tool load and save them: a load
// clears the results of the run before the values reach the controls.
#include "files/InputFile.h"
#include "run/RunContext.h"

// Saves the controls to InputFileName, as saveInputFile of the file format.
FileResult saveInputFile(RunContext& r);

// Puts checked values into the controls as a load does: the results are
// cleared, the values set in file order raising the click behaviour of each
// control as a user would, the drawing surface cleared and the column
// picture shown.
void applyInputValues(RunContext& r, const InputValues& values);

// Loads InputFileName into the controls; the optional lines after the 39 set
// the rest (a file without them leaves those controls in their initial
// state). A file that cannot be read or is refused changes nothing and
// returns the reason.
FileResult loadInputFile(RunContext& r);

// The bytes of a values file, checked and applied as a loaded file's are;
// the messages name InputFileName.
FileResult loadInputBytes(RunContext& r, const std::string& bytes);

// The program's own initial values, loaded as the file a fresh window
// writes would be.
void restoreInitialValues(RunContext& r);
