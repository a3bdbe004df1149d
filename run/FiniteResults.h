#pragma once
// The inputs are finite when the run starts, but products of them can still
// overflow (bars × mass per metre × a column length of 1e308 cm, a cover
// from a huge coarse aggregate, a sketch at a huge scale). No box, sketch or
// file may then show "inf" or "nan": the run ends in "erro" with a message
// that names the input.
#include "run/RunContext.h"

// The results of a detailed pass, shown or stored; false after reporting the
// input (a search candidate's dialogs show nothing).
bool resultsAreFinite(RunContext& r);

// The drawn sketch; false after reporting the scale and clearing the sketch.
bool sketchIsFinite(RunContext& r);
