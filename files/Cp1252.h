#pragma once
#include <string>

// The input files are Windows-1252: Latin-1 plus 32 code points at 0x80..0x9F.
// The program works in UTF-8.
std::string cp1252ToUtf8(const std::string& bytes);
// Characters without a Windows-1252 byte become "?".
std::string utf8ToCp1252(const std::string& text);
