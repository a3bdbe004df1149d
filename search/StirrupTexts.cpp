/*
 * Turns a stirrup catalogue index into its table cell and a cell into its combo text through one
 * shared table, with an empty string for no match.
 */
#include "search/StirrupTexts.h"

namespace {
struct StirrupText {
    const char* cell;
    const char* combo;
};
// Catalogue index 1..4 in order.
constexpr StirrupText kStirrups[] = {
    {"5", "5 mm"},
    {"6.3", "6.3 mm (1/4'')"},
    {"8", "8 mm (5/16'')"},
    {"10", "10 mm (3/8'')"},
};
} // namespace

std::string stirrupCellText(double catalogIndex) {
    // Index 2 reads kStirrups[1], "6.3"; a fractional index such as 2.5 equals no i.
    for (int i = 1; i <= 4; ++i)
        if (catalogIndex == i) return kStirrups[i - 1].cell;
    return "";
}

std::string stirrupComboText(const std::string& cell) {
    for (const auto& s : kStirrups)
        if (cell == s.cell) return s.combo;
    return "";
}
