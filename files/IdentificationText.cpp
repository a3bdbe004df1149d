/*
 * Counts, cuts and checks UTF-8 texts by code point, finding each character by its lead byte, so
 * "ç" counts once although it takes two bytes.
 */
#include "files/IdentificationText.h"

#include "files/Cp1252.h"

namespace {
// UTF-8 continuation bytes are 0x80..0xBF (10xxxxxx), so a byte outside that range starts a
// character: of "ç" (C3 A7) only C3 does.
bool leadByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}
} // namespace

std::size_t characterCount(const std::string& text) {
    std::size_t n = 0;
    for (char c : text) n += leadByte(c);
    return n;
}

std::string firstCharacters(const std::string& text, std::size_t maxChars) {
    std::size_t chars = 0;
    // The cut falls where character maxChars + 1 begins: for "ação" and 2, the lead byte of "ã" at
    // index 3 finds chars at 2, and "aç" is returned.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (leadByte(text[i]) && chars++ == maxChars) return text.substr(0, i);
    return text;
}

std::string identificationTextFault(const std::string& label, const std::string& text,
                                    bool keptInFile) {
    const std::size_t n = characterCount(text);
    // Tested first, so the list built below goes through at most 200 characters.
    if (n > kMaxIdentificationChars)
        return "O texto de \"" + label + "\" tem " + std::to_string(n) +
               " caracteres: o máximo é " + std::to_string(kMaxIdentificationChars) + ".";
    if (!keptInFile || fitsCp1252(text)) return {};
    // The characters the file cannot hold, each once, in the order typed.
    std::string shown;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len = 1;
        while (i + len < text.size() && !leadByte(text[i + len])) ++len;
        const std::string ch = text.substr(i, len);
        if (!fitsCp1252(ch) && shown.find(ch) == std::string::npos)
            shown += (shown.empty() ? "" : " ") + ch;
        i += len;
    }
    return "O texto de \"" + label +
           "\" tem caracteres que o arquivo de valores (Windows-1252) "
           "não grava: " +
           shown + ". Troque-os por letras, números ou sinais do português.";
}
