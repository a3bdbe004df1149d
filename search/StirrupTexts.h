#pragma once
#include <string>

// Stirrup cell of the alternatives table for catalogue index 1..4 ("5",
// "6.3", "8", "10"); "" for any other index.
std::string stirrupCellText(double catalogIndex);

// Text of the preset stirrup combo for a stirrup cell; "" when the cell is not
// exactly one of the four texts.
std::string stirrupComboText(const std::string& cell);
