#pragma once
#include <string>

// The input files are Windows-1252: Latin-1 plus 32 code points at 0x80..0x9F.
// The program works in UTF-8.
std::string cp1252ToUtf8(const std::string& bytes);
// Characters without a Windows-1252 byte become "?".
std::string utf8ToCp1252(const std::string& text);

// Whether the bytes are well-formed UTF-8 (no overlong form, no surrogate,
// nothing past U+10FFFF).
bool isValidUtf8(const std::string& bytes);

// The text of a values file: a file saved as UTF-8 by another editor, with a
// byte-order mark or valid UTF-8 holding a byte above 0x7F, is read as
// UTF-8; any other file as Windows-1252. Characters that have no
// Windows-1252 byte become "?", as a save writes them, so the controls hold
// what the file format holds.
std::string valuesFileText(const std::string& bytes);

// Whether every character of the UTF-8 text has a Windows-1252 byte.
bool fitsCp1252(const std::string& text);
