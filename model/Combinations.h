#pragma once
// The load combinations of the column: the rows of "Combinações de cálculo"
// read from and written to the controls, their optional lines in a values
// file and the text a spreadsheet pastes.
#include "model/FormState.h"

#include <string>
#include <vector>

inline constexpr int kMaxCombinations = 200;

// Every row in table order, row 1 from the Nd and Md boxes.
std::vector<CombinationRow> combinationRows(const FormState& f);
// Puts rows into the controls: row 1 into the Nd and Md boxes with its name
// and Base moment, the others after it. An empty list is row 1 alone: row 1
// stays and the others go. More than kMaxCombinations rows change nothing and
// return false.
bool setCombinationRows(FormState& f, const std::vector<CombinationRow>& rows);

// The name shown for a row: its own, or "C" and its number (from 1) when it
// has none.
std::string combinationName(const CombinationRow& row, int number);

// The value of a `comb=` line, "NOME;ND;MD;MD_BASE": the name is everything
// before the last three ";" (so it may hold one), the three values numbers
// with "." as the decimal point. False for anything else.
bool parseCombinationValue(const std::string& value, CombinationRow& row);
// The value written for a row; a cell that holds no number is written as the
// number the run reads from it, so that every file written is read back.
std::string combinationValue(const CombinationRow& row);

// The optional lines of the combinations, in their order: `combinacao_nome`,
// `md_base`, then one `comb` line per row after the first, in table order.
std::string combinationLines(const CombinationsForm& c);
// True for the keys of those lines (lower case), whose value it reads into c.
// A malformed `comb` value is skipped (a file is checked first).
bool readCombinationLine(const std::string& key, const std::string& value, CombinationsForm& c);

// The lines of a values file from `first` on (the optional ones), checked:
// the first `comb=` line that is malformed or that brings a row past the
// 200th. index is -1 when all are good.
struct CombinationLineFault {
    int index = -1;
    bool tooMany = false; // else malformed
};
CombinationLineFault combinationLinesFault(const std::vector<std::string>& lines,
                                           std::size_t first);

// A spreadsheet's selection pasted into the table: one row per line, the
// cells separated by tabs in the table's order (name, Nd, Md, Md na direção
// da Base), a "," or "." as the decimal point. A first line whose Nd cell is
// not a number is a header and is skipped. Refused whole, with the message
// naming the line and the column, when a line has another number of cells or
// a number cell holds no number, or when the rows are more than 200.
struct CombinationPaste {
    bool ok = false;
    std::vector<CombinationRow> rows; // "." decimal texts
    std::string message;
};
CombinationPaste parseCombinationPaste(const std::string& text);
