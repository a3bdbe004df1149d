#pragma once
// The texts that identify the column ("Obra", "Pilar", "Pavimento") and the
// engineer: short enough for a page header, and, for those kept in a values
// file, written in Windows-1252 without a character turning into "?".
#include <cstddef>
#include <string>

inline constexpr std::size_t kMaxIdentificationChars = 200;

// Characters (code points) of a UTF-8 text.
std::size_t characterCount(const std::string& text);

// The text cut to its first `maxChars` characters.
std::string firstCharacters(const std::string& text, std::size_t maxChars);

// Why the text of the field `label` cannot be taken, in Portuguese, or empty
// when it can: longer than kMaxIdentificationChars, or (when `keptInFile`)
// holding characters that Windows-1252 has no byte for.
std::string identificationTextFault(const std::string& label, const std::string& text,
                                    bool keptInFile);
