/*
 * Moves load combinations between the form, a flat list of rows, the lines of a values file and
 * pasted tab-separated text. The first combination is kept apart, its forces in the form's own nd
 * and md boxes, and the others in `more`; combinationRows joins the two and setCombinationRows
 * splits them again. combinationLines writes what readCombinationLine takes back one key at a
 * time, and combinationLinesFault runs the same `comb` parser over whole lines to locate the first
 * one that does not fit. A paste is all or nothing: rows come out only when every line passed.
 */
#include "model/Combinations.h"

#include "model/Numbers.h"

#include <optional>

namespace {

// Strips spaces and tabs only; a carriage return stays, so callers deal with line ends themselves.
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

std::string lower(std::string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// A value never breaks its line nor, in a `comb` value, its fields.
std::string oneLine(std::string s) {
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    return s;
}

// Empty parts are kept, so "a;;b" gives three parts and an empty string gives one; the field
// counts checked by the callers rely on this.
std::vector<std::string> split(const std::string& s, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i; (i = s.find(separator, start)) != std::string::npos; start = i + 1)
        parts.push_back(s.substr(start, i - start));
    parts.push_back(s.substr(start));
    return parts;
}

// A number as the file writes it: the cell's own text when it is one,
// else what the run reads from it.
std::string numberText(const std::string& cell) {
    const std::string t = trimmed(cell);
    // parseCombinationValue refuses a field that readExactNumber cannot read, so a cell that is
    // not exactly a number is not written as typed.
    if (readExactNumber(t)) return t;
    return formatGeneral(readNumber(t), kPoint);
}

// A pasted number cell with "," or "." as the decimal point, as "." text.
std::optional<std::string> pastedNumber(const std::string& cell) {
    std::string t = trimmed(cell);
    const bool comma = t.find(',') != std::string::npos;
    // With both separators, as in "1.234,5", the decimal point would be a guess, so the cell is
    // refused; "12,5" alone becomes "12.5".
    if (comma && t.find('.') != std::string::npos) return std::nullopt;
    for (char& c : t)
        if (c == ',') c = '.';
    if (!readExactNumber(t)) return std::nullopt;
    return t;
}

} // namespace

std::vector<CombinationRow> combinationRows(const FormState& f) {
    std::vector<CombinationRow> rows;
    rows.reserve(1 + f.combinations.more.size());
    rows.push_back({f.combinations.firstName, f.nd.text, f.md.text, f.combinations.firstMdBase});
    rows.insert(rows.end(), f.combinations.more.begin(), f.combinations.more.end());
    return rows;
}

bool setCombinationRows(FormState& f, const std::vector<CombinationRow>& rows) {
    // Checked before anything is written, so a refused list leaves the form as it was.
    if (int(rows.size()) > kMaxCombinations) return false;
    // An empty list clears only the further combinations; the first keeps its name and values, and
    // combinationRows still returns one row.
    if (rows.empty()) {
        f.combinations.more.clear();
        return true;
    }
    f.combinations.firstName = rows[0].name;
    f.nd.text = rows[0].nd;
    f.md.text = rows[0].md;
    f.combinations.firstMdBase = rows[0].mdBase;
    f.combinations.more.assign(rows.begin() + 1, rows.end());
    return true;
}

std::string combinationName(const CombinationRow& row, int number) {
    const std::string name = trimmed(row.name);
    return name.empty() ? "C" + std::to_string(number) : name;
}

bool parseCombinationValue(const std::string& value, CombinationRow& row) {
    const std::vector<std::string> parts = split(value, ';');
    if (parts.size() < 4) return false;
    const std::size_t n = parts.size();
    // The three numbers are counted from the end, so a name may itself hold ";": "A;B;10;20;30"
    // has five parts, the last three are the numbers and the name is joined again as "A;B". The
    // row is assigned only after all three pass.
    for (std::size_t i = n - 3; i < n; ++i)
        if (!readExactNumber(parts[i])) return false;
    std::string name = parts[0];
    for (std::size_t i = 1; i + 3 < n; ++i) name += ";" + parts[i];
    row = {trimmed(name), trimmed(parts[n - 3]), trimmed(parts[n - 2]), trimmed(parts[n - 1])};
    return true;
}

std::string combinationValue(const CombinationRow& row) {
    return oneLine(trimmed(row.name)) + ";" + numberText(row.nd) + ";" + numberText(row.md) + ";" +
           numberText(row.mdBase);
}

// The first combination's Nd and Md are not written here, only its name and base moment, and each
// of those only when not blank.
std::string combinationLines(const CombinationsForm& c) {
    std::string out;
    if (const std::string v = trimmed(c.firstName); !v.empty())
        out += "combinacao_nome=" + oneLine(v) + "\r\n";
    if (const std::string v = trimmed(c.firstMdBase); !v.empty())
        out += "md_base=" + oneLine(v) + "\r\n";
    for (const CombinationRow& row : c.more) out += "comb=" + combinationValue(row) + "\r\n";
    return out;
}

// The result tells whether the key belongs to combinations, not whether the value was taken: a
// `comb` that does not parse or exceeds the limit adds no row and still returns true.
bool readCombinationLine(const std::string& key, const std::string& value, CombinationsForm& c) {
    if (key == "combinacao_nome") {
        c.firstName = value;
    } else if (key == "md_base") {
        c.firstMdBase = value;
    } else if (key == "comb") {
        CombinationRow row;
        if (parseCombinationValue(value, row) && int(c.more.size()) + 1 < kMaxCombinations)
            c.more.push_back(row);
    } else {
        return false;
    }
    return true;
}

CombinationLineFault combinationLinesFault(const std::vector<std::string>& lines,
                                           std::size_t first) {
    // Starts at one because the first combination has no `comb` line but counts towards the limit,
    // as the "+ 1" in readCombinationLine does.
    int rows = 1;
    for (std::size_t i = first; i < lines.size(); ++i) {
        // Turns a trailing carriage return into a space, which trimmed can then remove before the
        // last number is read.
        const std::string line = oneLine(lines[i]);
        const auto eq = line.find('=');
        if (eq == std::string::npos || lower(trimmed(line.substr(0, eq))) != "comb") continue;
        CombinationRow row;
        // The index returned counts from the start of `lines`, not from `first`; the flag is false
        // for an unreadable value and true for one row too many.
        if (!parseCombinationValue(trimmed(line.substr(eq + 1)), row)) return {int(i), false};
        if (++rows > kMaxCombinations) return {int(i), true};
    }
    return {};
}

CombinationPaste parseCombinationPaste(const std::string& text) {
    CombinationPaste out;
    const char* const kColumns[] = {"Nome", "Nd", "Md", "Md na direção da Base"};
    const std::string nothing = " Nada foi colado.";
    std::vector<std::string> lines = split(text, '\n');
    for (std::string& l : lines)
        if (!l.empty() && l.back() == '\r') l.pop_back();
    // The line end after the last row, and blank lines, bring no row.
    std::vector<CombinationRow> rows;
    bool firstLine = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (trimmed(lines[i]).empty()) continue;
        const std::string where = "Linha " + std::to_string(i + 1) + " do texto colado";
        const std::vector<std::string> cells = split(lines[i], '\t');
        if (cells.size() != 4) {
            out.message = where + ": são esperadas 4 colunas (Nome, Nd, Md e Md na direção da " +
                          "Base), e há " + std::to_string(cells.size()) + "." + nothing;
            return out;
        }
        // Only the first line that is not blank can be a header, recognised by a second cell that
        // is not a number. The column count is checked before, so that cell exists and a header
        // needs four columns too.
        const bool header = firstLine && !pastedNumber(cells[1]);
        firstLine = false;
        if (header) continue;
        CombinationRow row{trimmed(cells[0]), "", "", ""};
        std::string* numbers[] = {&row.nd, &row.md, &row.mdBase};
        for (int k = 0; k < 3; ++k) {
            const std::optional<std::string> v = pastedNumber(cells[k + 1]);
            if (!v) {
                out.message = where + ", coluna \"" + kColumns[k + 1] + "\": \"" +
                              trimmed(cells[k + 1]) + "\" não é um número." + nothing;
                return out;
            }
            *numbers[k] = *v;
        }
        rows.push_back(std::move(row));
    }
    if (rows.empty()) {
        out.message = "O texto colado não traz nenhuma combinação." + nothing;
        return out;
    }
    // Compared after all lines are read, so the message can give the full number of rows pasted.
    if (int(rows.size()) > kMaxCombinations) {
        out.message = "O texto colado traz " + std::to_string(rows.size()) +
                      " combinações, e são aceitas no máximo " + std::to_string(kMaxCombinations) +
                      "." + nothing;
        return out;
    }
    out.ok = true;
    out.rows = std::move(rows);
    return out;
}
