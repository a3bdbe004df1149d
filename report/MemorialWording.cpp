#include "report/MemorialWording.h"

#include "model/Vocabulary.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace {
bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0 ||
           (static_cast<unsigned char>(c) & 0x80);
}

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t i = s.find(from); i != std::string::npos; i = s.find(from, i + to.size()))
        s.replace(i, from.size(), to);
}

// Every unit of the window's lists, the longest first so "KN.cm" is taken
// before "KN", and the area unit of the messages.
std::vector<std::pair<std::string, std::string>> unitNames() {
    std::vector<std::pair<std::string, std::string>> names;
    for (const auto& u : kForceUnits) names.emplace_back(u.name, siUnit(u.name));
    for (const auto& u : kMomentUnits) names.emplace_back(u.name, siUnit(u.name));
    for (const auto& u : kStressUnits) names.emplace_back(u.name, siUnit(u.name));
    names.emplace_back("cm2", "cm²");
    names.emplace_back("Kg", "kg");
    // Lengths, only to part them from the number they follow ("4cm").
    names.emplace_back("cm", "cm");
    names.emplace_back("mm", "mm");
    std::stable_sort(names.begin(), names.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    return names;
}
} // namespace

std::string siUnit(const std::string& name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const char next = i + 1 < name.size() ? name[i + 1] : '\0';
        // The prefix k and the tonne-force are lower case in SI writing.
        if ((c == 'K' && (next == 'N' || next == 'g')) || (c == 'T' && next == 'f'))
            out += char(std::tolower(static_cast<unsigned char>(c)));
        else if (c == '.')
            out += "·";
        else if (c == '2' && i + 1 == name.size())
            out += "²";
        else
            out += c;
    }
    return out;
}

// True when the number starting at `at` is the number of an item or a table
// of the standard ("item 7.4.2", "Tabela 7.1"), not a value.
bool namesAnItem(const std::string& s, size_t at) {
    for (const char* word : {"item ", "Item ", "itens ", "Itens ", "Tabela ", "Tabelas ", "tabela ",
                             "tabelas ", "NBR 6118:2003, ", "e "})
        if (at >= std::strlen(word) &&
            s.compare(at - std::strlen(word), std::strlen(word), word) == 0) {
            // "e " only continues a list of tables or items: "Tabelas 7.1 e 7.2".
            if (std::strcmp(word, "e ") != 0) return true;
            const size_t before = s.rfind("Tabelas ", at);
            return before != std::string::npos && at - before < 20;
        }
    return false;
}

std::string withDecimalComma(const std::string& text) {
    std::string s = text;
    for (size_t i = 0; i < s.size();) {
        if (!isDigit(s[i]) || (i > 0 && (isDigit(s[i - 1]) || s[i - 1] == '.'))) {
            ++i;
            continue;
        }
        // A run of digits and dots: a value has one decimal point, an item
        // of the standard two or more ("17.3.5.3.2").
        size_t end = i, dots = 0;
        while (end < s.size() &&
               (isDigit(s[end]) || (s[end] == '.' && end + 1 < s.size() && isDigit(s[end + 1])))) {
            dots += s[end] == '.';
            ++end;
        }
        if (dots == 1 && !namesAnItem(s, i))
            for (size_t k = i; k < end; ++k)
                if (s[k] == '.') s[k] = ',';
        i = end;
    }
    return s;
}

std::string memorialText(const std::string& text) {
    std::string s = withDecimalComma(text);
    replaceAll(s, " (na caixa Md)", "");
    static const auto names = unitNames();
    std::string out;
    for (size_t i = 0; i < s.size();) {
        bool done = false;
        // A unit stands as a word of its own, or right after a number.
        if (i == 0 || !isLetter(s[i - 1])) {
            for (const auto& [from, to] : names) {
                if (s.compare(i, from.size(), from) != 0) continue;
                const size_t end = i + from.size();
                if (end < s.size() && (isLetter(s[end]) || isDigit(s[end]))) continue;
                // A unit stands apart from its number: "4 cm", "100,00 cm²".
                if (i > 0 && isDigit(s[i - 1])) out += ' ';
                out += to;
                i = end;
                done = true;
                break;
            }
        }
        if (!done) out += s[i++];
    }
    return out;
}

std::string item2003Of(const std::string& number2001) {
    if (number2001 == "17.3.4.3.2") return "17.3.5.3.2";
    return number2001;
}

std::string itemWith2003(const std::string& item) {
    const std::string prefix = "Item ";
    if (item.rfind(prefix, 0) != 0 || item.find("2001") == std::string::npos) return item;
    const size_t end = item.find(' ', prefix.size());
    const std::string number = item.substr(prefix.size(), end - prefix.size());
    return item + " (NBR 6118:2003, " + item2003Of(number) + ")";
}
