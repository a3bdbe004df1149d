#pragma once
#include "state/RunContext.h"

#include <string>

inline const std::string kDefaultInputFile = "Padrão.txt";

struct FileResult {
    bool ok = true;
    bool missing = false; // the file does not exist
    std::string message;  // Portuguese, for "Mensagem de erro"
};

// Saves the 39 control values to InputFileName (Windows-1252, CR LF). The
// file is written beside the target and renamed over it, so a failed save
// leaves the previous file whole.
FileResult saveInputFile(RunContext& r);

// Loads InputFileName into the controls, raising their click behaviour as a
// user would. A file that cannot be read or has fewer than 39 lines changes
// nothing and returns the reason.
FileResult loadInputFile(RunContext& r);

// The 39 lines as the program writes them, in UTF-8 (for tests and the
// round trip).
std::string inputFileLines(const FormState& f);
