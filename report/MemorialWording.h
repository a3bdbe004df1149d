#pragma once
// The memorial's own style for texts that come from the window or from the
// run: numbers with the decimal comma whatever the window shows, units as
// SI writes them ("kN", "kN·cm", "cm²"), and next to an item of the 2001
// draft (the program's own citations) the item of NBR 6118:2003.
#include <string>

// "Kgf.cm" -> "kgf·cm", "KN" -> "kN", "KN/cm2" -> "kN/cm²", "Tf.m" -> "tf·m";
// "MPa" stays.
std::string siUnit(const std::string& name);

// A decimal point between two digits becomes a comma: "12.5" -> "12,5";
// "1.5" typed in a box reads "1,5".
std::string withDecimalComma(const std::string& text);

// A text of the run (a message, a notice, a line of the second-order check)
// as the memorial prints it: decimal commas, the units of the window's
// lists in SI form, "cm2" as "cm²", "Kg" as "kg", and the window's own words
// left out ("(na caixa Md)").
std::string memorialText(const std::string& text);

// An item as the run cites it, with the 2003 text's item beside one of the
// 2001 draft: "Item 17.3.4.3.2 do Projeto de revisão da NB1 / 2001" ->
// "Item 17.3.4.3.2 do Projeto de revisão da NB1 / 2001 (NBR 6118:2003,
// 17.3.5.3.2)". Empty stays empty.
std::string itemWith2003(const std::string& item);

// The item of NBR 6118:2003 for an item number of the 2001 draft: the
// maximum longitudinal steel moved from 17.3.4.3.2 to 17.3.5.3.2; the other
// items the program cites kept their numbers.
std::string item2003Of(const std::string& number2001);
