#pragma once
#include "state/Run.h"

#include <string>

inline const std::string kDefaultInputFile = "Padrão.txt";

struct FileResult {
    bool ok = true;
    bool missing = false; // the file does not exist
    std::string message;  // Portuguese, for "Mensagem de erro"
};

// Saves the 39 control values to InputFileName (Windows-1252, CR LF)
// through writeFileSafely: a failed save leaves the previous file whole, a
// link is saved through, the file's permission bits are kept and a file
// without any write bit is refused.
FileResult Grava32(Run& r);

// Loads InputFileName into the controls, raising their click behaviour as a
// user would. Only a regular file is read (a pipe or a folder is refused at
// once). A file that cannot be read or has fewer than 39 lines changes
// nothing and returns the reason.
FileResult Carrega33(Run& r);

// The bytes of a values file (Windows-1252), parsed and applied as a loaded
// file's are: fewer than 39 lines change nothing and return the reason,
// which names InputFileName.
FileResult loadInputBytes(Run& r, const std::string& bytes);

// The 39 lines as the program writes them, in UTF-8 (for tests and the
// round trip).
std::string inputFileLines(const FormState& f);
