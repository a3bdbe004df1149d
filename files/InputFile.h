#pragma once
#include "model/FormState.h"

#include <string>
#include <vector>

inline const std::string kDefaultInputFile = "Padrão.txt";

struct FileResult {
    bool ok = true;
    bool missing = false; // the file does not exist
    std::string message;  // Portuguese, for "Mensagem de erro"
};

// Saves the 39 control values, then the optional "chave=valor" lines of the
// controls away from their initial state, to fileName (Windows-1252, CR LF)
// through writeFileSafely: a failed save leaves the previous file whole, a
// link is saved through, the file's permission bits are kept and a file
// without any write bit is refused.
FileResult saveInputFile(const std::string& fileName, const FormState& f);

// The values of a values file, read and checked, not yet in the controls:
// the 39 lines and the optional ones after them.
struct InputValues {
    std::vector<std::string> lines; // UTF-8, in file order
};

// Splits the bytes (Windows-1252) into their first 39 lines and checks
// them. The file is refused whole, with a message naming fileName and the
// first bad line, when it has fewer than 39 lines, when a line chosen from a
// list (units, steel, exposure class, stirrup and bar labels) is not one of
// its list's texts, when a flag is neither "True" nor "False" (letter case
// ignored) or when a state is not 0, 1 or 2 (blanks ignored): a file that is
// not an input file never fills the controls with junk. Of the lines after
// the 39th only the load combinations are checked: a `comb=` line that is
// malformed, or brings more than 200 combinations, refuses the file with its
// line number. Every file the program writes passes.
FileResult parseInputBytes(const std::string& bytes, const std::string& fileName, InputValues& out);

// Reads a regular file (a pipe or a folder is refused at once) and parses
// it as above; changes nothing.
FileResult readInputValues(const std::string& fileName, InputValues& out);

// Puts checked values into the controls in file order, raising the click
// behaviour of each control as a user would; the optional lines after the 39
// set the rest (values without them put those controls in their initial
// state).
void setInputValues(FormState& f, const InputValues& values);

// The program's own initial values, as the file a fresh window writes.
InputValues initialInputValues();

// The lines as the program writes them, the 39 and then the optional ones,
// in UTF-8 (for tests and the round trip).
std::string inputFileLines(const FormState& f);
